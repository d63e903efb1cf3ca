/*
 * Assembles a pickup on a given object and handles the hero's touch. A touch plays the feedback,
 * hands the kind and DURATION to PowerUpController, and switches the object off; a reset switches
 * it on again.
 */
#include "run/powerups/PowerUp.h"

#include <array>

#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "run/hero/Player.h"
#include "run/powerups/PowerUpController.h"
#include "ui/notices/FeedbackManager.h"

namespace soulstride {

namespace {

// Indexed by PowerUpType, so the order must match: DOUBLE_SOULS is 3 and gives
// "props/road/power_up_souls".
constexpr std::array PICTURES{"damage", "coin_value", "stamina", "souls", "equipment", "items"};

}  // namespace

void PowerUp::Build(Object& object, PowerUpType powerUpType) {
    SpriteRenderer& rays = object.Add<SpriteRenderer>("ui/kit/rays", SortingLayer::PICKUPS);
    rays.size = {4, 4};
    rays.spin = 40;
    const std::string picture = std::string("props/road/power_up_") + PICTURES[static_cast<int>(powerUpType)];
    object.Add<SpriteRenderer>(picture, SortingLayer::PICKUPS, 1).bob = 0.15f;
    object.Add<Collider>("Pickups", Collider::Kind::TRIGGER, Vec2{1.6f, 1.6f});
    object.Add<PowerUp>(powerUpType);
}

void PowerUp::OnLevelSegmentReset() {
    GetObject().SetActive(true);
}

void PowerUp::OnContactBegin(Collider& other) {
    if (&other != Player::Instance()->BodyCollider()) {
        return;
    }
    FeedbackManager::Instance()->powerUpFeedbacks.PlayAt(GetObject().WorldPosition());
    PowerUpController::Instance()->AddPowerUp(_powerUpType, DURATION);
    // Switched off rather than destroyed, so that OnLevelSegmentReset can bring it back.
    GetObject().SetActive(false);
}

}  // namespace soulstride
