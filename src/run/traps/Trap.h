#pragma once

#include "engine/scene/Component.h"
#include "platform/Geometry.h"
#include "run/segments/IResettable.h"

namespace soulstride {

/// What all traps share: touching the hero takes a fraction of its maximum health, once in a pass of the segment.
class Trap : public Component, public IResettable {
public:
    explicit Trap(float damagePercent) : _damagePercent(damagePercent) {}

    void OnLevelSegmentReset() override { Rearm(); }

protected:
    void OnContactBegin(Collider& other) override { Strike(other); }
    /// Returns whether it hurt the hero.
    bool Strike(const Collider& other);
    void Rearm() { _playerTookDamage = false; }

private:
    float _damagePercent;
    bool _playerTookDamage = false;
};

/// Spikes that always stand.
class Spikes final : public Trap {
public:
    using Trap::Trap;
};

/// What an arrow trap fires. It flies straight on through the scrolling world, and is gone once it has hit.
class Projectile final : public Trap {
public:
    /// `velocity` is in world units a second.
    Projectile(float damagePercent, Vec2 velocity) : Trap(damagePercent), _velocity(velocity) {}

    void StartParticles();

private:
    void Tick() override;
    void OnContactBegin(Collider& other) override;

    Vec2 _velocity;
};

}  // namespace soulstride
