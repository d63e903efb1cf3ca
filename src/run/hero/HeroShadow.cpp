/*
 * Adds a faint flat sprite once, then each frame casts a ray down to the ground and places and
 * fades the sprite by the height found.
 */
#include "run/hero/HeroShadow.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "run/segments/Layers.h"

namespace soulstride {
namespace {

// World units.
constexpr Vec2 SIZE{2.4f, 0.4f};
constexpr float RAY_LIFT = 0.3f;
constexpr float FADED_AT_HEIGHT = 9;

}  // namespace

void HeroShadow::OnCreated() {
    auto& spot = GetObject().Add<SpriteRenderer>("ui/kit/circle", SortingLayer::PICKUPS, -10);
    spot.size = SIZE;
    spot.color = Color::Hex(0x22162b, 0.25f);
}

void HeroShadow::LateTick() {
    const Vec2 origin = GetObject().Parent()->position + Vec2{0, RAY_LIFT};
    const auto hit = ThePhysics().Raycast(origin, {0, -1}, FADED_AT_HEIGHT, ThePhysics().Layers({Layer::GROUND}));
    // The lift is taken off again: a hit at 4.8 gives a height of 4.5 and half the alpha. Without
    // a hit the spot fades out entirely.
    const float height = hit ? hit->distance - RAY_LIFT : FADED_AT_HEIGHT;
    GetObject().position.y = -height - SIZE.y / 4;
    GetObject().alpha = 1 - height / FADED_AT_HEIGHT;
}

}  // namespace soulstride
