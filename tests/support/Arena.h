#pragma once

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/EnemyPool.h"
#include "combat/fight/CombatController.h"
#include "combat/health/HealthSystem.h"
#include "core/debug/DebugGlobals.h"
#include "engine/data/Assets.h"
#include "run/hero/Player.h"
#include "support/Rig.h"

namespace soulstride {

/// Sets up fights by hand, in a game that is playing.
namespace Arena {

/// An enemy at sword's length from the hero. The road's own enemies start no more fights.
inline Enemy& Summon(Rig& rig, EnemyType type) {
    DebugGlobals::Instance()->preventCombat = true;
    Enemy& enemy = *EnemyPool::Instance()->GetPooledObject(type);
    enemy.GetObject().SetParent(rig.Root());
    enemy.GetObject().position = {3.2f, 0};
    return enemy;
}

inline Enemy& Fight(Rig& rig, EnemyType type) {
    Enemy& enemy = Summon(rig, type);
    CombatController::Instance()->StartFight(enemy);
    return enemy;
}

/// Gives the cobra these values at every level.
inline EnemyTemplate& TuneCobra(LargeNumber health, LargeNumber damage, float timeToAttack) {
    auto& cobra = Assets().Load<EnemyTemplate>("enemies/cobra");
    cobra.baseHealth = health;
    cobra.baseDamage = damage;
    cobra.healthFactor = cobra.damageFactor = 1;
    cobra.timeToAttack = timeToAttack;
    return cobra;
}

inline void KillInstantly(Rig& rig, int count = 1) {
    for (int kill = 0; kill < count; ++kill) {
        Enemy& enemy = Summon(rig, EnemyType::COBRA);
        CombatController::Instance()->InstantKill(enemy);
        EnemyPool::Instance()->ReturnToPool(enemy);
    }
}

}  // namespace Arena

}  // namespace soulstride
