/*
 * Turns a node's effect into a sprite. `GetIcon` finds the effect's concrete class by casts and
 * looks its value up in the table for that kind; the remaining effects go by class name. The
 * tables come from the asset `tree/icons`. `Pick` ends the lookups, so a missing entry gives the
 * empty sprite and not an error.
 */
#include "progression/tree/WorldTreeNodeIconManager.h"

#include "engine/data/Assets.h"
#include "progression/tree/NodeEffects.h"

namespace soulstride {

namespace {

struct NodeIcons {
    std::map<Feature, Sprite> features;
    std::map<EnemyType, Sprite> enemies;
    std::map<ClassType, Sprite> classes;
    std::map<WorldName, Sprite> worlds;
    std::map<EquipmentStats, Sprite> stats;
    /// For the effects that look the same whatever their values.
    std::map<std::string, Sprite> effects;

    static const NodeIcons& Get() { return Assets().Load<NodeIcons>("tree/icons"); }

    // The names tie the tables to the keys of the asset, so a key renamed there must change here
    // too.
    void Members(Record& record) {
        record("features", features);
        record("enemies", enemies);
        record("classes", classes);
        record("worlds", worlds);
        record("stats", stats);
        record("effects", effects);
    }
};

template <class Key>
Sprite Pick(const std::map<Key, Sprite>& icons, const Key& key) {
    const auto found = icons.find(key);
    return found == icons.end() ? Sprite() : found->second;
}

}  // namespace

Sprite WorldTreeNodeIconManager::GetIcon(const BaseWorldTreeNodeEffect* effect) const {
    const NodeIcons& icons = NodeIcons::Get();
    if (const auto* unlock = dynamic_cast<const NodeEffect_UnlockFeature*>(effect)) {
        return Pick(icons.features, unlock->feature);
    }
    if (const auto* spawn = dynamic_cast<const NodeEffect_EnemySpawn*>(effect)) {
        return Pick(icons.enemies, spawn->enemyType);
    }
    if (const auto* unlock = dynamic_cast<const NodeEffect_UnlockPlayerClass*>(effect)) {
        return GetClassIcon(unlock->classType);
    }
    if (const auto* unlock = dynamic_cast<const NodeEffect_UnlockWorld*>(effect)) {
        return Pick(icons.worlds, unlock->worldName);
    }
    if (const auto* property = dynamic_cast<const NodeEffect_PlayerProperty*>(effect)) {
        return Pick(icons.stats, property->stat);
    }
    // A null effect fails the casts above and ends here, hence the test. An effect class with a
    // value of its own needs a branch above, or its nodes all share one picture.
    return effect ? Pick(icons.effects, std::string(effect->ClassName())) : Sprite();
}

Sprite WorldTreeNodeIconManager::GetClassIcon(ClassType classType) const {
    return Pick(NodeIcons::Get().classes, classType);
}

}  // namespace soulstride
