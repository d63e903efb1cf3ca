/*
 * Gives the companion base the miner's fixed values and ore draw, and turns ore that enters the
 * inventory into gold once that bonus is unlocked.
 */
#include "progression/companions/MinerCompanion.h"

#include "core/helpers/Extensions.h"
#include "core/numbers/Saturating.h"
#include "economy/coins/CoinController.h"
#include "economy/coins/CoinsFloatingText.h"
#include "economy/wallet/CurrencyController.h"
#include "items/inventory/Inventory.h"

namespace soulstride {

namespace {

int CoinsPerUnit(ItemName item) {
    switch (item) {
        case ItemName::CopperOre:
            return 10;
        case ItemName::IronOre:
            return 30;
        case ItemName::GoldOre:
            return 100;
        default:
            return 0;
    }
}

}  // namespace

MinerCompanion::MinerCompanion()
    : BaseCompanion("companions/miner", TimerType::NPC_MINER, Feature::COMPANION_MINER, 20, 0.1f) {}

void MinerCompanion::OnCreated() {
    // The override replaces the base's own set-up, so it has to be called by name.
    BaseCompanion::OnCreated();
    Inventory::Instance()->onItemAdded.Subscribe(this, &MinerCompanion::OnItemAdded);
}

ItemName MinerCompanion::RandomItem() const {
    return Extensions::RandomElement(std::array{ItemName::CopperOre, ItemName::IronOre, ItemName::GoldOre});
}

void MinerCompanion::OnItemAdded(const InventoryArgs& gain) {
    // Multiplied in 64 bits and then clamped, so a huge gain can't overflow. Three iron ore make
    // 90 coins; an item that isn't ore makes 0 and ends below.
    const int coins = SaturatingInt(std::int64_t{CoinsPerUnit(gain.item->itemName)} * gain.amount);
    if (!IsBonusCoinsPerOreUnlocked() || coins <= 0) {
        return;
    }
    // With a coin value of 5, those 90 coins pay 450 gold.
    const LargeNumber value = CoinController::Instance()->CoinValue() * coins;
    CurrencyController::Instance()->AddGold(value);
    CoinController::Instance()->IncBonusFactor(coins);
    CoinsFloatingText::Instance()->ShowNormal(std::to_string(coins), Extensions::ToStringFormatted(value));
    CurrencyController::Instance()->onCoinsCollected.Raise({value});
}

}  // namespace soulstride
