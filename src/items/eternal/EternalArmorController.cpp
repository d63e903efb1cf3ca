#include "items/eternal/EternalArmorController.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "economy/statistics/Statistics.h"
#include "engine/data/Assets.h"
#include "items/equipment/EquipmentFactory.h"
#include "progression/tree/GraphManager.h"
#include "run/worlds/WorldController.h"

namespace soulstride {

namespace {

constexpr std::array INHERITED_STATS{EquipmentStats::CPS_FLAT, EquipmentStats::DAMAGE_FLAT, EquipmentStats::SOULS_FLAT,
                                     EquipmentStats::COIN_VALUE_FLAT};
constexpr int MIGRATED_SOULS = 100'000;

std::shared_ptr<Equipment> BlankArmor() {
    const auto armor = EquipmentFactory::Create(1, RarityStars::NINE, EquipmentType::ETERNAL_ARMOR, {});
    for (const EquipmentStats stat : INHERITED_STATS) {
        armor->SetStat(stat, {StatType::FLAT, 0});
    }
    return armor;
}

}  // namespace

void AffinitySettings::Members(Record& record) {
    record("limit", limit);
    record("perDamage", perDamage);
    record("perRepair", perRepair);
    record("perHour", perHour);
}

void EternalArmorController::SaveData::Members(Record& record) {
    record("baseEternalArmor", baseEternalArmor);
}

AffinitySettings& EternalArmorController::Settings() {
    return Assets().Load<AffinitySettings>("equipment/affinity");
}

void EternalArmorController::OnCreated() {
    SaveComponent& save = *GetObject().Get<SaveComponent>();
    save.Bind(this, &EternalArmorController::OnSave, &EternalArmorController::OnLoad);
    save.onSave = [this] {
        return _baseEternalArmor ? ToJson(OnSave()) : std::string();
    };  // No record while it is locked.
    save.onMigrate_2_3 = SaveComponent::Migrating<SaveData>(OnMigrate_2_3);
    SaveSystem::Instance()->onDataPassed.Subscribe(this, &EternalArmorController::OnDataPassed);
    // The world's level and its record, which the potential needs, may be restored after this record is.
    SaveSystem::Instance()->onDataProcessed.Subscribe(this, &EternalArmorController::UpdateStats);
    Player::Instance()->onNewEquipment.Subscribe(this, [this](const Equipment* old, const Equipment*) {
        if (!SaveSystem::Instance()->IsProcessing()) {
            IncreaseBaseValues(old);
        }
    });
    WorldController::Instance()->onWorldChanged.Subscribe(this, &EternalArmorController::UpdateStats);
    WorldController::Instance()->onWorldLevelChanged.Subscribe(this, &EternalArmorController::UpdateStats);
    GraphManager::Instance()->WatchFeature(this, Feature::ETERNAL_ARMOR, [this](bool unlocked) {
        if (unlocked && !_baseEternalArmor) {
            _baseEternalArmor = BlankArmor();
            UpdateStats();
        }
    });
}

float EternalArmorController::Potential() const {
    const WorldController& worlds = *WorldController::Instance();
    const LargeNumber level = worlds.GetCurrentWorldLevel();
    const LargeNumber highest = Statistics::Instance()->GetLifetimeHighestWorldLevel(worlds.GetCurrentWorld());
    // Hard mode lends a world a level above its record, and the armor grows beyond its base for that run.
    // Both levels are finite, so the ratio is too: past the float's range it stops at the largest float, since an
    // infinite potential times a stat of 0 would be not-a-number, and that would reach the coins.
    return highest > 0 ? std::min((level / highest).ToFloat(), std::numeric_limits<float>::max()) : 1;
}

LargeNumber EternalArmorController::LiveValue(EquipmentStats stat) const {
    return _eternalArmor ? _eternalArmor->GetModifier(stat) : 0;
}

void EternalArmorController::IncreaseBaseValues(const Equipment* old) {
    if (!old || old->equipmentType == EquipmentType::ETERNAL_ARMOR || !HasEternalArmor()) {
        return;
    }
    const float share = old->Affinity() / 100;
    for (const EquipmentStats stat : INHERITED_STATS) {
        _baseEternalArmor->AddToStat(stat, {StatType::FLAT, old->GetModifier(stat) * share});
    }
    UpdateStats();
}

void EternalArmorController::UpdateStats() {
    if (!_baseEternalArmor) {
        return;
    }
    if (!_eternalArmor) {
        _eternalArmor = BlankArmor();
    }
    for (const EquipmentStats stat : INHERITED_STATS) {
        _eternalArmor->SetStat(stat, {StatType::FLAT, _baseEternalArmor->GetModifier(stat) * Potential()});
    }
    // As both the old and the new piece, so that the modified values take it anew.
    Player::Instance()->onNewEquipment.Raise(_eternalArmor.get(), _eternalArmor.get());
}

EternalArmorController::SaveData EternalArmorController::OnSave() {
    return {Player::EquipmentSaveData::From(*_baseEternalArmor)};
}

void EternalArmorController::OnLoad(std::optional<SaveData> data) {
    _saveData = std::move(data);
}

void EternalArmorController::OnDataPassed() {
    if (_saveData && _saveData->baseEternalArmor) {
        _baseEternalArmor = _saveData->baseEternalArmor->ToEquipment();
        UpdateStats();
    }
    _saveData.reset();
}

EternalArmorController::SaveData EternalArmorController::OnMigrate_2_3(SaveData data) {
    if (data.baseEternalArmor) {
        for (auto& [index, properties] : data.baseEternalArmor->stats) {
            if (index == EquipmentStats::SOULS_FLAT) {
                properties = {StatType::FLAT, MIGRATED_SOULS};
            }
        }
    }
    return data;
}

}  // namespace soulstride
