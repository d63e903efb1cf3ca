/*
 * Reacts to the first stomp by the hero's body and ignores later ones until the segment is reset.
 */
#include "run/traps/PressurePlate.h"

#include "engine/effects/Effect.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "run/hero/Player.h"

namespace soulstride {
namespace {

constexpr float PRESSED_SHARE = 0.35f;

}  // namespace

void PressurePlate::OnContactBegin(Collider& other) {
    const Player* hero = Player::Instance();
    if (!_pressed && &other == hero->BodyCollider() && hero->IsStomping()) {
        SetPressed(true);
        PlayEffect("run/plate", GetObject());
        OnTrigger.Raise();
    }
}

void PressurePlate::SetPressed(bool pressed) {
    _pressed = pressed;
    auto* renderer = GetObject().Get<SpriteRenderer>();
    // Works from the sprite's own height, not the current size, so repeated calls don't shrink it
    // further. A plate 1 unit high becomes 0.35.
    renderer->size.y = renderer->sprite.Size().y / ART_UNITS_PER_WORLD_UNIT * (pressed ? PRESSED_SHARE : 1);
}

}  // namespace soulstride
