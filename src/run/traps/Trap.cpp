/*
 * Takes a share of the hero's health on first contact, and then no more until the trap is rearmed.
 * Projectile builds on the result: it destroys itself only after a strike that hurt, so other
 * colliders don't stop it.
 */
#include "run/traps/Trap.h"

#include "economy/properties/BlockingProperty.h"
#include "engine/graphics/Particles.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "progression/features/FeatureManager.h"
#include "run/hero/Player.h"

namespace soulstride {

bool Trap::Strike(const Collider& other) {
    Player* hero = Player::Instance();
    if (_playerTookDamage || &other != hero->BodyCollider()) {
        return false;
    }
    _playerTookDamage = true;
    float fraction = _damagePercent;
    if (FeatureManager::Instance()->IsReducedTrapDamageUnlocked()) {
        // A modified blocking value of 0.3 turns a fraction of 0.2 into 0.14.
        fraction *= 1 - BlockingProperty::Instance()->GetModifiedValue().ToFloat();
    }
    hero->TakeDamage(fraction);
    return true;
}

void Projectile::StartParticles() {
    GetObject().GetInChildren<ParticleEmitter>()->Play();
}

void Projectile::Tick() {
    GetObject().position += _velocity * Time().Delta();
}

void Projectile::OnContactBegin(Collider& other) {
    if (Strike(other)) {
        GetObject().Destroy();
    }
}

}  // namespace soulstride
