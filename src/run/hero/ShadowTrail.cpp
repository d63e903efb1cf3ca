/*
 * While enabled, takes an object from a pool at a fixed interval, gives it the hero's current pose
 * and lets it drift and fade. Each afterimage runs its own Fade routine and is listed in
 * _spawnedClones, so that disabling the trail can clear those still in flight.
 */
#include "run/hero/ShadowTrail.h"

#include "core/helpers/TemplatePool.h"
#include "engine/graphics/Figure.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "run/hero/HeroTuning.h"
#include "run/hero/Player.h"
#include "run/movement/MovementController.h"

namespace soulstride {
namespace {

// Spawn interval and lifetime decide how many are needed: at 0.1 seconds between spawns, about 10
// are alive at once.
constexpr int POOL_SIZE = 12;
/// Seconds.
constexpr float AFTERIMAGE_LIFETIME = 1;

}  // namespace

void ShadowTrail::OnCreated() {
    const auto afterimage = [](Object& object) { object.Add<PoseRenderer>(SortingLayer::HERO, -1); };
    _pool = &GetObject().Add<TemplatePool>(afterimage, POOL_SIZE);
}

void ShadowTrail::OnEnabled() {
    StartRoutine(SpawnLoop());
}

void ShadowTrail::OnDisabled() {
    // Stopped routines never reach the end of Fade, where an afterimage is switched off, so the
    // loop below does it for them.
    StopAllRoutines();
    for (Object* afterimage : std::exchange(_spawnedClones, {})) {
        if (afterimage) {
            afterimage->SetActive(false);
        }
    }
}

Routine ShadowTrail::SpawnLoop() {
    for (;;) {
        // The wait comes first, so enabling the trail shows nothing until one interval has passed.
        co_await Seconds{HeroTuning::Load().trail.timeBetweenSpawns};
        StartRoutine(Fade(&_pool->GetPooledObject()));
    }
}

Routine ShadowTrail::Fade(Object* afterimage) {
    const HeroTuning::Trail& trail = HeroTuning::Load().trail;
    const Player* hero = Player::Instance();
    const Object& figure = hero->GetAnimator().GetObject();
    auto* renderer = afterimage->Get<PoseRenderer>();
    renderer->pose = figure.Get<Figure>()->CurrentPose();
    afterimage->SetWorldPosition(figure.WorldPosition());
    _spawnedClones.emplace_back(afterimage);
    for (float t = 0; t < AFTERIMAGE_LIFETIME; t += Time().Delta()) {
        // A higher fadeOutSpeed gets to targetAlpha sooner: at 2, the factor reaches 1 after half
        // a second.
        renderer->color = trail.color.WithAlpha(Lerp(trail.startAlpha, trail.targetAlpha, t * trail.fadeOutSpeed));
        const float speed = trail.horizontalMoveSpeedModifier * MovementController::Instance()->CurrentSpeed();
        // Moves it backwards in proportion to the current run speed, so it stops trailing off when
        // the hero stands still.
        afterimage->position += Vec2{-speed, hero->MoveDir()} * Time().Delta();
        co_await NextFrame{};
    }
    std::erase(_spawnedClones, afterimage);
    afterimage->SetActive(false);
}

}  // namespace soulstride
