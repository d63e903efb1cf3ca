/*
 * Works out the souls that a kill pays and runs the bonus that collected items feed. OnCreated
 * ties tree nodes, power-ups and the inventory to the fields that SoulValue reads anew on each
 * call, so nothing has to be recalculated when one of them changes. Items raise the companion
 * bonus through IncBonus, and a single Decay routine brings it back down to 1.
 */
#include "economy/properties/SoulsProperty.h"

#include <algorithm>

#include "economy/energy/EnergyController.h"
#include "engine/data/Assets.h"
#include "items/alchemy/AlchemyController.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemSO.h"
#include "progression/companions/HunterCompanion.h"
#include "progression/companions/MinerCompanion.h"
#include "progression/hardmode/HardmodeController.h"
#include "progression/tree/GraphManager.h"
#include "run/powerups/PowerUpController.h"

namespace soulstride {

namespace {

constexpr float HIGHEST_COMPANION_BONUS = 2;

}  // namespace

SoulsProperty::Tuning& SoulsProperty::Tuning::Load() {
    return Assets().Load<Tuning>("economy/companion_soul_bonus");
}

void SoulsProperty::Tuning::Members(Record& record) {
    record("bonusPercentagePerItem", bonusPercentagePerItem);
    record("decaySecondsPerTick", decaySecondsPerTick);
    record("decayPercentagePerTick", decayPercentagePerTick);
    // Decay waits for the one and subtracts the other, so with a step of 0 its loop would never
    // get down to 1.
    record.Require(decaySecondsPerTick > 0 && decayPercentagePerTick > 0, "the bonus must wear off");
}

SoulsProperty::SoulsProperty()
    : AbstractBulkProperty("properties/souls", EquipmentStats::SOULS_FLAT, EquipmentStats::SOULS_PERCENTAGE) {}

void SoulsProperty::OnCreated() {
    AbstractBulkProperty::OnCreated();
    GraphManager::Instance()->Watch<NodeEffect_SoulsPerEnemyFlat>(this, [this](const auto& effect, bool active) {
        // A node that turns inactive takes back what it added, so the field stays the sum of the
        // active nodes' values.
        _bonusSoulsPerEnemy += active ? effect.value : -effect.value;
    });
    // bind_front fixes the multiplier and leaves a handler for the event's arguments. The value is
    // set, not multiplied, so collecting a second one while the first runs still gives 2.
    const auto setMultiplier = [this](float multiplier, const PowerUpArgs& args) {
        if (args.powerUpType == PowerUpType::DOUBLE_SOULS) {
            _soulsPowerUpMultiplier = multiplier;
        }
    };
    PowerUpController::Instance()->onPowerUpCollected.Subscribe(this, std::bind_front(setMultiplier, 2.0f));
    PowerUpController::Instance()->onPowerUpExpired.Subscribe(this, std::bind_front(setMultiplier, 1.0f));
    Inventory::Instance()->onItemAdded.Subscribe(this, &SoulsProperty::OnItemAdded);
}

LargeNumber SoulsProperty::SoulValue() const {
    // The three fractions add up before they multiply: factors of 1.5, 1.2 and 1.1 make 1 + 0.5 +
    // 0.2 + 0.1 = 1.8, not their product of 1.98.
    const float bonus = 1 + BonusHardmodesTotal() + BonusEnergyGenerators() + BonusAlchemy();
    return SoulValueOffline() * bonus * _soulsPowerUpMultiplier * _companionBonusPercentage;
}

void SoulsProperty::OnItemAdded(const InventoryArgs& args) {
    // Metal counts for the miner and every other subtype for the hunter.
    const bool counts = args.item->itemSubType == ItemSubType::Metal
                            ? MinerCompanion::Instance()->IsBonusSoulsUnlocked()
                            : HunterCompanion::Instance()->IsBonusSoulsUnlocked();
    if (counts) {
        IncBonus(args.amount);
    }
}

void SoulsProperty::IncBonus(int itemCount) {
    const float gain = Tuning::Load().bonusPercentagePerItem * static_cast<float>(itemCount);
    // The cap holds for the multiplier, not for the gain: at 1.95, a gain of 0.1 ends at 2.
    _companionBonusPercentage = std::min(HIGHEST_COMPANION_BONUS, _companionBonusPercentage + gain);
    // A running routine reads the field again on each tick and so takes in the new gain. A second
    // one would make the bonus wear off twice as fast.
    if (!_decayCo.IsRunning()) {
        _decayCo = StartRoutine(Decay());
    }
}

Routine SoulsProperty::Decay() {
    const Tuning& tuning = Tuning::Load();
    // The lower bound lands the last step exactly on 1, which ends the loop: with a step of 0.25,
    // 1.4 goes to 1.15 and then to 1.
    while (_companionBonusPercentage > 1) {
        co_await Seconds{tuning.decaySecondsPerTick};
        _companionBonusPercentage = std::max(1.0f, _companionBonusPercentage - tuning.decayPercentagePerTick);
    }
}

float SoulsProperty::BonusAlchemy() const {
    return AlchemyController::Instance()->GetBonusSoulsFactor() - 1;
}

float SoulsProperty::BonusEnergyGenerators() const {
    return EnergyController::Instance()->SoulsMultiplier() - 1;
}

float SoulsProperty::BonusHardmodesTotal() const {
    return HardmodeController::Instance()->TotalSoulBonusFactor() - 1;
}

float SoulsProperty::BonusHardmodeForest() const {
    return HardmodeController::Instance()->ForestHardmodeSoulBonusFactor() - 1;
}

float SoulsProperty::BonusHardmodeCoast() const {
    return HardmodeController::Instance()->CoastHardmodeSoulBonusFactor() - 1;
}

}  // namespace soulstride
