/*
 * Runs the cascade of generators: each tick advances their timers, and a finished cycle feeds the
 * tier below or, from the first tier, the total energy. The multipliers are computed from that
 * total on demand, so listeners are told whenever it changes. A loaded save is parked first,
 * copied in when the data is passed, and only then are unlocks checked and the absence made up
 * for.
 */
#include "economy/energy/EnergyController.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "core/time/TimeClosed.h"
#include "economy/statistics/Statistics.h"
#include "engine/scene/Clock.h"
#include "progression/features/FeatureManager.h"
#include "progression/tree/GraphManager.h"
#include "run/worlds/WorldController.h"

namespace soulstride {

namespace {

EnergyGenerator IngotGenerator(float duration, ItemName ingot, int unlockTotalLevel) {
    // The base amount of 0 and the multiplier of 1 are fillers: an item price stays at 10 ingots,
    // however many upgrades there are.
    return EnergyGenerator({duration, {EnergyGenerator::Currency::Item, 0, 1, ingot, 10}, 0.05f, unlockTotalLevel});
}

}  // namespace

void EnergyController::SaveData::Members(Record& record) {
    record("totalEnergy", totalEnergy);
    // The keys count from 1 like the tiers, so index 0 is saved as "generator1".
    for (std::size_t i = 0; i < generators.size(); ++i) {
        record(fmt::format("generator{}", i + 1), generators[i]);
    }
    record.Require(totalEnergy >= 0, "the energy is negative");
}

EnergyController::EnergyController()
    : _generators{EnergyGenerator({10, {EnergyGenerator::Currency::Coins, 1000, 2}, 0.05f, 0}),
                  IngotGenerator(25, ItemName::CopperIngot, 50), IngotGenerator(60, ItemName::IronIngot, 75),
                  IngotGenerator(300, ItemName::GoldIngot, 150),
                  EnergyGenerator({900, {EnergyGenerator::Currency::SoulStones, 10000, 1.025f}, 1, 200})} {
    Generator(1).OnTimerFinished = [this](LargeNumber output) {
        _totalEnergy += output;
        onMultipliersChanged.Raise();
    };
    // The tier is captured by value because the callback outlives the loop. Both kinds of callback
    // hold this controller's address, so it must not be copied or moved.
    for (int tier = 2; tier <= GENERATOR_COUNT; ++tier) {
        Generator(tier).OnTimerFinished = [this, tier](LargeNumber output) { Generator(tier - 1).IncCount(output); };
    }
}

void EnergyController::OnCreated() {
    GetObject().Get<SaveComponent>()->Bind(this, &EnergyController::OnSave, &EnergyController::OnLoad);
    SaveSystem::Instance()->onDataPassed.Subscribe(this, &EnergyController::OnDataPassed);
    SaveSystem::Instance()->onDataProcessed.Subscribe(this, &EnergyController::OnDataProcessed);
    WorldController::Instance()->onWorldLevelIncreased.Subscribe(this, &EnergyController::CheckUnlockConditions);
    // The lock state alone switches the multipliers between 1 and their real value, so listeners
    // must hear of it even though the energy is unchanged.
    GraphManager::Instance()->WatchFeature(this, Feature::ENERGY_GENERATOR, [this](bool) {
        CheckUnlockConditions();
        onMultipliersChanged.Raise();
    });
}

void EnergyController::Tick() {
    // The first tier goes first, so generators that tier 2 makes in this tick count only from the
    // next cycle that tier 1 ends.
    for (EnergyGenerator& generator : _generators) {
        generator.UpdateTime(Time().RealDelta());
    }
}

float EnergyController::Multiplier(float magnitudesToDouble) const {
    if (!FeatureManager::Instance()->IsEnergyGeneratorUnlocked()) {
        return 1;
    }
    // Adding 1 keeps the logarithm at 0 when there is no energy. With 99 energy and 1.25
    // magnitudes to double, this gives 1 + 2 / 1.25 = 2.6.
    return 1 + static_cast<float>(LargeNumber::Log10(_totalEnergy + 1)) / magnitudesToDouble;
}

LargeNumber EnergyController::CombinedWorldLevels() {
    return Statistics::Instance()->CombinedWorldLevels();
}

bool EnergyController::IsUnlockConditionMet(const EnergyGenerator& generator) const {
    // The first tier is recognised by its address, so pass a reference from Generator(), not a
    // copy. It depends on the feature alone; the others open as soon as the combined levels equal
    // their threshold.
    return &generator == &_generators.front() ? FeatureManager::Instance()->IsEnergyGeneratorUnlocked()
                                              : generator.UnlockTotalLevel() <= CombinedWorldLevels();
}

void EnergyController::CheckUnlockConditions() {
    for (EnergyGenerator& generator : _generators) {
        if (IsUnlockConditionMet(generator)) {
            generator.Unlock();
        }
    }
}

EnergyController::SaveData EnergyController::OnSave() {
    SaveData data{_totalEnergy, {}};
    std::ranges::transform(_generators, data.generators.begin(), &EnergyGenerator::State);
    return data;
}

void EnergyController::OnDataPassed() {
    // Taking the data out clears it, so a second call without a new load changes nothing.
    const auto data = std::exchange(_saveData, std::nullopt);
    if (!data) {
        return;
    }
    _totalEnergy = data->totalEnergy;
    for (std::size_t i = 0; i < _generators.size(); ++i) {
        // A tier that the save lacks keeps its present state.
        _generators[i].Load(data->generators[i].value_or(_generators[i].State()));
    }
    onMultipliersChanged.Raise();
}

void EnergyController::OnDataProcessed() {
    // Comes before the catch-up because locked tiers are skipped there.
    CheckUnlockConditions();
    const double seconds = SecondsClosed().value_or(0);
    // From the top down, so that each tier already works with the generators that the one above has made.
    for (int tier = GENERATOR_COUNT; tier >= 1; --tier) {
        // After 3600 s, a tier 2 with one generator and no upgrades ends 144 cycles and raises
        // tier 1 from 1 to 145. Tier 1 then ends 360 cycles and yields 145 × 360 = 52200 energy,
        // if it has no upgrades either.
        Generator(tier).CatchUp(seconds);
    }
}

}  // namespace soulstride
