/*
 * Each frame turns the hero's height, time in the fall and camera contacts into the running
 * camera's look-ahead, floor, dead zone and vertical offset. The fall timer is brought up to date
 * first, because both the look-ahead and the dead zone compare it with MIN_FALLING_TIME. Dead zone
 * and offset ease from the values the camera already holds, so the camera itself carries that
 * state from one frame to the next.
 */
#include "run/camera/CameraMovementController.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Curve.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "run/hero/Player.h"

namespace soulstride {
namespace {

// Seconds.
constexpr float LOOK_AHEAD_TIME_FALLING = 0.2f;
constexpr float MIN_FALLING_TIME = 0.25f;
// Shares of the way to the target, per second.
constexpr float LERP_SPEED_OFFSET = 10;
constexpr float LERP_SPEED_DEAD = 10;
constexpr float LERP_SPEED_TRIGGER_ZONE = 5;
/// Twice the view's height: the camera doesn't follow at all.
constexpr float OPEN_DEAD_ZONE = 2;
// World units.
constexpr float FOLLOWED_RISE = 2;
constexpr float OFFSET_LIMIT = 7;
constexpr float BELOW_THE_ROAD = -0.5f;
constexpr float UNDERGROUND = -3;

}  // namespace

void CameraMovementController::Tick() {
    const Player& hero = *Player::Instance();
    _fallingTimer = hero.MoveDir() < 0 ? _fallingTimer + Time().Delta() : 0;
    _normalCam.lookAheadTime = LOOK_AHEAD_TIME_FALLING;
    _normalCam.lookAheadIgnoresY = _fallingTimer <= MIN_FALLING_TIME;
    // Or every landing on the road would dip the view into the soil.
    _normalCam.floor = hero.GetObject().position.y > BELOW_THE_ROAD ? std::optional(0.0f) : std::nullopt;
    _normalCam.deadZoneHeight = DeadZoneHeight(hero);
    _normalCam.trackedOffset.y =
        Lerp(_normalCam.trackedOffset.y, -VerticalTarget(hero), Time().Delta() * LERP_SPEED_OFFSET);
}

float CameraMovementController::DeadZoneHeight(const Player& hero) const {
    const float height = _normalCam.deadZoneHeight;
    if (hero.IsInCameraTriggerZone()) {
        return Lerp(height, OPEN_DEAD_ZONE, Time().Delta() * LERP_SPEED_TRIGGER_ZONE);
    }
    if (hero.IsGrounded() || _fallingTimer > MIN_FALLING_TIME) {
        return Lerp(height, 0.0f, Time().Delta() * LERP_SPEED_DEAD);
    }
    // A rise opens the dead zone at once, without easing. The first 0.25 seconds of a fall keep
    // the height it had.
    return hero.MoveDir() >= 0 ? OPEN_DEAD_ZONE : height;
}

float CameraMovementController::VerticalTarget(const Player& hero) {
    const float y = hero.GetObject().position.y;
    if (y >= 0) {
        // Outside a trigger zone, at a height of 5 the camera aims 3 below the hero, at 1 it aims
        // at the hero, and from 9 upward it stays 7 below.
        return hero.IsInCameraTriggerZone() ? FOLLOWED_RISE : std::clamp(y - FOLLOWED_RISE, 0.0f, OFFSET_LIMIT);
    }
    return y < UNDERGROUND && !hero.IsOnDeepestLevel() ? OFFSET_LIMIT : 0;
}

}  // namespace soulstride
