#pragma once

#include "combat/enemies/Enemy.h"

namespace soulstride {

/// Gives the object the class of enemy that its kind needs. Most kinds differ only in their data.
Enemy& AddEnemy(Object& object, const EnemyTemplate& kind);

/// Lies hidden until it scrolls into view, and then bursts onto the road.
class Beast final : public Enemy {
public:
    using Enemy::Enemy;

    void PlayAttackAnimation() override { PlayAttack("Punch"); }

private:
    void OnEnabled() override;
    void Tick() override;
    void AddExtras(Object& figure) override;

    bool _isLurking = false;
};

class Gorilla final : public Enemy {
public:
    using Enemy::Enemy;

    void PlayAttackAnimation() override { PlayAttack("Punch"); }
};

/// Either punches, or stamps and sends up roots under the hero.
class LeafElemental final : public Enemy {
public:
    using Enemy::Enemy;

    void PlayAttackAnimation() override;

private:
    void AddExtras(Object& figure) override;
};

/// Attacks with a shriek that can be seen.
class Vargouille final : public Enemy {
public:
    using Enemy::Enemy;

private:
    void AddExtras(Object& figure) override;
};

}  // namespace soulstride
