#pragma once

#include <string>
#include <vector>

#include "combat/enemies/EnemyTemplate.h"
#include "engine/scene/Component.h"

namespace soulstride {

/// The registry of enemy kinds: every file of `assets/data/enemies/`.
class EnemyManager final : public Component, public Single<EnemyManager> {
public:
    EnemyManager();

    /// Null for a kind that isn't registered.
    const EnemyTemplate* GetTemplate(EnemyType enemyType) const;
    const std::vector<const EnemyTemplate*>& GetAllTemplates() const { return _enemyData; }
    std::string GetQualifiedName(EnemyType enemyType) const;
    Sprite GetEnemyIcon(EnemyType enemyType) const;
    std::string GetEnemyLocalizedName(EnemyType enemyType) const;

private:
    std::vector<const EnemyTemplate*> _enemyData;
};

}  // namespace soulstride
