/*
 * Follows the movement controller's events and adjusts the particle cloud on its own object. A
 * bonus above 0 turns the trails on, any other turns them off, and the speed factor is refreshed
 * on both events.
 */
#include "run/movement/GlobalParticles.h"

#include "engine/graphics/Particles.h"
#include "engine/scene/Object.h"
#include "run/movement/GameData.h"
#include "run/movement/MovementController.h"

namespace soulstride {
namespace {

constexpr float TRAIL_LIFETIME = 0.02f;

}  // namespace

void GlobalParticles::OnCreated() {
    auto* movement = MovementController::Instance();
    movement->onBonusSpeedChanged.Subscribe(this, &GlobalParticles::OnBonusSpeedChanged);
    movement->onMovementStart.Subscribe(this, &GlobalParticles::UpdateParticleSpeed);
}

void GlobalParticles::OnBonusSpeedChanged(int bonus) {
    // The event also comes when the bonus has not changed, so both branches just assign values and
    // can be repeated freely.
    bonus > 0 ? ShowTrails() : HideTrails();
    UpdateParticleSpeed();
}

void GlobalParticles::ShowTrails() {
    ParticleCloud& cloud = GetObject().Get<ParticleEmitter>()->cloud;
    cloud.trailColor = {{WHITE.WithAlpha(0.7f), WHITE.WithAlpha(0)}};
    cloud.trailLifetime = TRAIL_LIFETIME;
}

void GlobalParticles::HideTrails() {
    GetObject().Get<ParticleEmitter>()->cloud.trailLifetime = 0;
}

void GlobalParticles::UpdateParticleSpeed() {
    GetObject().Get<ParticleEmitter>()->cloud.speedModifier = SpeedModifier();
}

float GlobalParticles::SpeedModifier() const {
    // Reads the bonus from the controller, which updates it before raising the event. With 0.1 per
    // point, a bonus of 5 gives 1.5.
    return 1 + GameData::Load().particleSpeedPerBonus * static_cast<float>(MovementController::Instance()->MoveBonus());
}

}  // namespace soulstride
