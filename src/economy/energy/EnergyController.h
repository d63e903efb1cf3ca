#pragma once

#include <array>
#include <optional>

#include "economy/energy/EnergyGenerator.h"
#include "engine/scene/Component.h"

namespace soulstride {

/// Five tiers of generators in a cascade: the first makes energy, and each other makes generators of the tier below.
/// Energy is never spent. Its order of magnitude multiplies damage, health, coins and souls.
class EnergyController final : public Component, public Single<EnergyController> {
public:
    static constexpr int GENERATOR_COUNT = 5;

    struct SaveData {
        LargeNumber totalEnergy;
        std::array<std::optional<EnergyGenerator::SaveData>, GENERATOR_COUNT> generators;

        void Members(Record& record);
    };

    EnergyController();

    /// After the total or the feature's state changed, so that what the multipliers raise can follow them.
    Event<> onMultipliersChanged;

    LargeNumber TotalEnergy() const { return _totalEnergy; }
    /// Tiers count from 1.
    EnergyGenerator& Generator(int tier) { return _generators.at(static_cast<std::size_t>(tier - 1)); }

    // Each is 1 while the feature is locked.
    float DamageMultiplier() const { return Multiplier(50); }
    float HealthMultiplier() const { return Multiplier(50); }
    float CoinsMultiplier() const { return Multiplier(1.25f); }
    float SoulsMultiplier() const { return Multiplier(10); }

    static LargeNumber CombinedWorldLevels();
    bool IsUnlockConditionMet(const EnergyGenerator& generator) const;
    /// Never locks one again.
    void CheckUnlockConditions();

private:
    void OnCreated() override;
    void Tick() override;
    /// Doubled at that many powers of ten.
    float Multiplier(float magnitudesToDouble) const;

    SaveData OnSave();
    void OnLoad(std::optional<SaveData> data) { _saveData = data; }
    void OnDataPassed();
    void OnDataProcessed();

    LargeNumber _totalEnergy;
    std::array<EnergyGenerator, GENERATOR_COUNT> _generators;
    std::optional<SaveData> _saveData;
};

}  // namespace soulstride
