/*
 * Loads the enemy templates once, in the constructor, and looks them up by type. The getters built
 * on GetTemplate handle its null result with a fallback of their own, so their callers needn't
 * check.
 */
#include "combat/enemies/EnemyManager.h"

#include <algorithm>

#include "engine/data/Assets.h"
#include "engine/text/Localization.h"

namespace soulstride {

EnemyManager::EnemyManager() {
    const auto loaded = Assets().LoadAll<EnemyTemplate>("enemies");
    _enemyData.assign(loaded.begin(), loaded.end());
}

// Searches from the front, so if two templates had the same type, the first loaded would be found.
const EnemyTemplate* EnemyManager::GetTemplate(EnemyType enemyType) const {
    const auto found = std::ranges::find(_enemyData, enemyType, &EnemyTemplate::enemyType);
    return found == _enemyData.end() ? nullptr : *found;
}

std::string EnemyManager::GetQualifiedName(EnemyType enemyType) const {
    const EnemyTemplate* kind = GetTemplate(enemyType);
    return kind ? kind->name : "???";
}

Sprite EnemyManager::GetEnemyIcon(EnemyType enemyType) const {
    const EnemyTemplate* kind = GetTemplate(enemyType);
    return kind ? kind->Icon() : Sprite();
}

std::string EnemyManager::GetEnemyLocalizedName(EnemyType enemyType) const {
    const EnemyTemplate* kind = GetTemplate(enemyType);
    // An unregistered kind shows its enum name here, while GetQualifiedName gives question marks.
    return kind ? Localize("EnemyNames/" + kind->name) : std::string(EnumName(enemyType));
}

}  // namespace soulstride
