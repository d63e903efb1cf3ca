/*
 * Fills a World from the data file named after it and refuses one that couldn't be played. Level,
 * lock and background aren't read here, because they belong to the player's progress and the
 * running scene.
 */
#include "run/worlds/World.h"

#include <algorithm>
#include <cctype>

#include "combat/enemies/WorldEnemyTableSO.h"
#include "engine/data/Assets.h"
#include "run/segments/WorldSegmentSO.h"

namespace soulstride {
namespace {

/// A member that is a path in the file and a pointer to the loaded asset afterwards.
template <class T>
void Resolve(Record& record, std::string_view key, T*& asset) {
    // The record reads the path into a temporary reference, which then converts to the pointer
    // that is kept.
    AssetRef<T> reference;
    record(key, reference);
    asset = reference;
}

}  // namespace

std::string World::FileName(WorldName name) {
    std::string file(EnumName(name));
    // DEATH_REALM becomes "death_realm". The letter is taken as unsigned because tolower is
    // undefined for negative values other than EOF.
    std::ranges::transform(file, file.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return file;
}

const World& World::Load(WorldName name) {
    return Assets().Load<World>("worlds/" + FileName(name));
}

void World::Members(Record& record) {
    Resolve(record, "segments", worldSegmentSO);
    Resolve(record, "firstSegment", firstLevelSegment);
    Resolve(record, "enemies", worldEnemyTableSO);
    record("worldMusic", worldMusic);
    record("combatMusic", combatMusic);
    record("bonusFactor", bonusFactor);
    record("icon", icon);
    record("sky", sky);
    record("scenery", scenery);
    record("ambience", ambience);
    // The first segment and the enemy table may be absent, but a world has no road without its
    // segments.
    record.Require(worldSegmentSO != nullptr, "a world needs segments");
    record.Require(bonusFactor > 0, "the bonus factor must be above 0");
}

void World::SceneryLayer::Members(Record& record) {
    record("sprite", sprite);
    record("speed", speed);
    record("distance", distance);
}

}  // namespace soulstride
