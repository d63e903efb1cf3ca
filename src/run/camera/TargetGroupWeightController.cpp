/*
 * Each frame sets the weight of one of the running camera's targets from the hero's distance to
 * this object, and the camera's screen position from the hero's height.
 */
#include "run/camera/TargetGroupWeightController.h"

#include <glm/geometric.hpp>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Curve.h"
#include "engine/scene/Object.h"
#include "run/camera/CameraTuning.h"
#include "run/hero/Player.h"

namespace soulstride {
namespace {

/// World units above the ground.
constexpr float HIGH_UP = 10;

}  // namespace

void TargetGroupWeightController::LateTick() {
    const CameraTuning& tuning = CameraTuning::Load();
    const Vec2 hero = Player::Instance()->GetObject().position;
    const float distance = glm::distance(hero, GetObject().position);
    const float share = (distance - tuning.playerWeightMinDistance) / tuning.playerWeightMaxDistance;
    // The weight goes to whichever target stands first, so the hero has to be that one, and the
    // group must not be empty.
    _normalCam.group.targets.front().weight = Lerp(tuning.playerWeightDefault, tuning.playerWeightMax, share);
    _normalCam.screenPosition = {tuning.screenX, hero.y > HIGH_UP ? tuning.screenYMax : tuning.screenYMin};
}

}  // namespace soulstride
