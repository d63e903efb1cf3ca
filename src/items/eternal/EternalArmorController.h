#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "items/equipment/EquipmentSaveData.h"

namespace soulstride {

/// `assets/data/equipment/affinity.json`: how fast a piece's affinity grows, in percentage points.
struct AffinitySettings {
    float limit = 100;
    /// For each point of durability lost, each one repaired, and each hour away.
    float perDamage = 0;
    float perRepair = 0;
    float perHour = 0;

    void Members(Record& record);
};

/// The eternal armor is never dropped or worn out: it grows. Each piece that leaves a slot adds a share of its flat
/// stats, its affinity, to a base. The live piece is that base, scaled by how near the world is to its highest level.
class EternalArmorController final : public Component, public Single<EternalArmorController> {
public:
    struct SaveData {
        std::optional<Player::EquipmentSaveData> baseEternalArmor;

        void Members(Record& record);
    };

    bool HasEternalArmor() const { return _eternalArmor != nullptr; }
    /// The live piece, or null. It stays the same object while its stats change.
    const Equipment* EternalArmor() const { return _eternalArmor.get(); }
    /// The current world's level as a share of the highest ever reached there; above 1 in a hard-mode run.
    float Potential() const;
    LargeNumber Cps() const { return LiveValue(EquipmentStats::CPS_FLAT); }
    LargeNumber Damage() const { return LiveValue(EquipmentStats::DAMAGE_FLAT); }
    LargeNumber Souls() const { return LiveValue(EquipmentStats::SOULS_FLAT); }
    LargeNumber Coins() const { return LiveValue(EquipmentStats::COIN_VALUE_FLAT); }

    static AffinitySettings& Settings();
    static float AffinityLimit() { return Settings().limit; }
    static float AffinityPerDamage() { return Settings().perDamage; }
    static float AffinityPerRepair() { return Settings().perRepair; }
    static float AffinityPerHour() { return Settings().perHour; }

    /// Resets the soul stat of a version-2 record.
    static SaveData OnMigrate_2_3(SaveData data);

private:
    void OnCreated() override;
    void IncreaseBaseValues(const Equipment* old);
    void UpdateStats();
    LargeNumber LiveValue(EquipmentStats stat) const;
    SaveData OnSave();
    void OnLoad(std::optional<SaveData> data);
    void OnDataPassed();

    std::shared_ptr<Equipment> _baseEternalArmor;
    std::shared_ptr<Equipment> _eternalArmor;
    std::optional<SaveData> _saveData;
};

}  // namespace soulstride
