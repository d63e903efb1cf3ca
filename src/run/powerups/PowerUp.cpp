#include "run/powerups/PowerUp.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "run/hero/Player.h"
#include "run/powerups/PowerUpController.h"
#include "ui/notices/FeedbackManager.h"

namespace soulstride {

namespace {

SpriteRenderer& AddLayer(Object& object, Sprite sprite, float side, int order) {
    SpriteRenderer& layer = object.Add<SpriteRenderer>(sprite, SortingLayer::PICKUPS, order);
    layer.size = {side, side};
    layer.bob = 0.15f;
    return layer;
}

}  // namespace

void PowerUp::Build(Object& object, PowerUpType powerUpType) {
    SpriteRenderer& rays = AddLayer(object, "ui/kit/rays", 3.6f, 0);
    rays.color = Color::Hex(0xffe27a);
    rays.spin = 40;
    AddLayer(object, "props/road/power_up", 1.8f, 1);
    AddLayer(object, PowerUpIcon(powerUpType), 1.1f, 2);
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
    GetObject().SetActive(false);
}

}  // namespace soulstride
