/*
 * Watches for the hero each tick and looses one arrow, which then moves by its own projectile
 * component. A flag blocks further automatic shots until the segment is reset, and disabling the
 * trap removes its arrow.
 */
#include "run/traps/ArrowTrap.h"

#include <glm/geometric.hpp>

#include "engine/graphics/Particles.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "run/hero/Player.h"
#include "run/segments/Layers.h"
#include "run/traps/Trap.h"

namespace soulstride {
namespace {

constexpr Vec2 LEFT{-1, 0};
constexpr Vec2 MUZZLE{-1, 0};
constexpr Vec2 ARROW_SIZE{0.8f, 0.25f};

}  // namespace

void ArrowTrap::Tick() {
    if (!_hasShot && NoticesHero()) {
        Shoot();
    }
}

bool ArrowTrap::NoticesHero() const {
    const Transform place = GetObject().WorldTransform();
    if (_settings.useRaycastDetection) {
        const LayerMask hero = ThePhysics().Layers({Layer::PLAYER});
        // The ray follows the trap's own left, so a turned trap looks where it shoots. Only the
        // hero's layer is tested, so nothing on other layers blocks the view.
        return ThePhysics().Raycast(place.origin, place.Direction(LEFT), _settings.triggerRange, hero).has_value();
    }
    return glm::distance(place.origin, Player::Instance()->GetObject().position) < _settings.triggerRange;
}

// Doesn't look at the flag itself: a direct call fires even if the trap has already shot.
void ArrowTrap::Shoot() {
    _hasShot = true;
    // As a child it turns with the trap, and scrolls with it.
    _bullet = &GetObject().Spawn("Arrow", [this](Object& arrow) {
        arrow.position = MUZZLE;
        arrow.Add<SpriteRenderer>("props/road/arrow", SortingLayer::EFFECTS);
        arrow.Add<ParticleEmitter>("run/arrow_trail");
        arrow.Add<Collider>(Layer::TRAPS, Collider::Kind::TRIGGER, ARROW_SIZE);
        arrow.Add<Projectile>(_settings.damagePercent, LEFT * _settings.bulletSpeed);
    });
    _bullet->Get<Projectile>()->StartParticles();
    _shootingFeedbacks.Play(GetObject());
}

void ArrowTrap::OnDisabled() {
    // Without this, an arrow still in flight would stay under the trap when its segment is next
    // used.
    if (_bullet) {
        _bullet->Destroy();
    }
}

}  // namespace soulstride
