#pragma once

#include <vector>

#include "combat/enemies/EnemyType.h"
#include "engine/scene/Component.h"
#include "run/worlds/WorldName.h"

namespace soulstride {

struct EnemyTemplate;

/// Owns the weights of the three worlds' spawn tables. Each world starts with its first few kinds, and the world tree
/// switches the others on and off.
class EnemyLDTController final : public Component, public Single<EnemyLDTController> {
public:
    /// The kinds that can spawn in the unlocked worlds.
    std::vector<const EnemyTemplate*> GetUnlockedEnemies(bool includeBosses) const;
    /// A kind without a row in that world's table is ignored.
    void SetWeight(WorldName worldName, EnemyType enemyType, float weight);

private:
    void OnCreated() override;
};

}  // namespace soulstride
