/*
 * Loads a World record for each WorldName on construction, then spawns each world's scenery and
 * fills the segment pool once the component is created. Callers work on the records themselves,
 * since GetWorld hands out pointers into the map. One switch serves both the English and the
 * localized name lookup.
 */
#include "run/worlds/WorldManager.h"

#include <fmt/format.h>

#include "combat/enemies/WorldEnemyTableSO.h"
#include "engine/data/Enums.h"
#include "engine/scene/Log.h"
#include "engine/text/Localization.h"
#include "run/segments/ObjectPool.h"
#include "run/segments/Scenery.h"

namespace soulstride {
namespace {

struct Naming {
    const char* plain;
    const char* key;
};

// The switch has no default, so a value outside the enum, such as 5 cast to WorldName, drops out
// to nullopt and each caller picks its own fallback.
std::optional<Naming> NamingOf(WorldName worldName) {
    switch (worldName) {
        case WorldName::DEATH_REALM:
            return Naming{"Death Realm", "WorldNames/DeathRealm"};
        case WorldName::FOREST:
            return Naming{"Forest", "WorldNames/Forest"};
        case WorldName::COAST:
            return Naming{"Coast", "WorldNames/Coast"};
        case WorldName::CAVERN:
            return Naming{"Cavern", "WorldNames/Cavern"};
    }
    return std::nullopt;
}

}  // namespace

WorldManager::WorldManager(ObjectPool& pool) : _objectPool(pool) {
    for (const WorldName name : EnumValues<WorldName>()) {
        // Overwrites whatever lock state was loaded: false for the Forest, true for the others.
        _worlds.emplace(name, World::Load(name)).first->second.isLocked = name != WorldName::FOREST;
    }
}

void WorldManager::OnCreated() {
    for (auto& [name, world] : _worlds) {
        if (world.worldEnemyTableSO) {
            world.worldEnemyTableSO->ValidateTables();
        }
        // The init-capture gives the lambda a reference to the map's own record; before C++20 a
        // structured binding can't be captured by its plain name.
        const auto build = [this, &world = world](Object& background) { AddScenery(background, _objectPool, world); };
        world.background = &GetObject().Spawn(GetQualifiedWorldName(name), build, false);
    }
    _objectPool.FillPool();
}

World* WorldManager::GetWorld(WorldName worldName) {
    const auto found = _worlds.find(worldName);
    if (found == _worlds.end()) {
        Log::Warning(fmt::format("WorldName [{}] not found in WorldDictionary!", EnumName(worldName)));
        return nullptr;
    }
    return &found->second;
}

std::string WorldManager::GetQualifiedWorldName(WorldName worldName) {
    const auto naming = NamingOf(worldName);
    return naming ? naming->plain : "NO_NAME";
}

std::string WorldManager::GetLocalizedWorldName(WorldName worldName) {
    const auto naming = NamingOf(worldName);
    return naming ? Localize(naming->key) : std::string(EnumName(worldName));
}

}  // namespace soulstride
