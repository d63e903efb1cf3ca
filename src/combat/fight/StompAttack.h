#pragma once

#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"

namespace soulstride {

class ParticleEmitter;

/// The hero's dive from mid-air. What it does to an enemy or a crate is decided where the hero meets them.
class StompAttack final : public Component, public Single<StompAttack> {
public:
    /// Stomp damage is the hero's damage times this.
    float DamageMultiplier = 1;

    bool IsStomping() const { return _isStomping; }
    void Stomp();

private:
    void OnCreated() override;
    void Tick() override;
    void OnGrounded();

    bool _isStomping = false;
    Handle<ParticleEmitter> _particlesStart;
    Effect _startFeedbacks{"combat/stomp_start"};
    Effect _impactFeedbacks{"combat/stomp_impact"};
};

}  // namespace soulstride
