#include "engine/graphics/SpriteRenderer.h"

#include <glm/common.hpp>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"

namespace soulstride {

namespace {

constexpr double FULL_TURN = 2 * std::numbers::pi;
constexpr double BOBS_PER_SECOND = 0.6;
/// Where the view's middle is, in world units, when distant scenery stands on its own place.
constexpr float RESTING_CAMERA_HEIGHT = 5;

void DrawTiles(Painter& painter, const SpriteInfo& sprite, const Transform& toScreen, Vec2 size, Color color, Ink ink) {
    for (float y = 0; y < size.y; y += sprite.size.y) {
        for (float x = 0; x < size.x; x += sprite.size.x) {
            const Vec2 tile = glm::min(sprite.size, size - Vec2{x, y});
            painter.Draw(sprite, toScreen, {Vec2{x, y} - sprite.pivot, tile}, color, ink, {{}, tile / sprite.size});
        }
    }
}

/// Only plain ink can leave out blending where the sprite is opaque.
Ink OpaqueInk(Ink ink) {
    return ink == Ink::NORMAL ? Ink::OPAQUE : ink;
}

bool IsOpaque(const SpriteInfo& sprite) {
    return sprite.inked.empty() && sprite.opaque.size() == 1 && sprite.opaque.front() == Rect{{0, 0}, {1, 1}};
}

void DrawStretched(Painter& painter, const SpriteInfo& sprite, const Transform& toScreen, Vec2 size, Color color,
                   Ink ink) {
    const auto draw = [&](const Rect& part, Ink partInk) {
        painter.Draw(sprite, toScreen, {(part.min - sprite.pivot / sprite.size) * size, part.size * size}, color,
                     partInk, part);
    };
    // The parts don't overlap, so the opaque ones can go first, together.
    for (const Rect& part : sprite.opaque) {
        draw(part, OpaqueInk(ink));
    }
    for (const Rect& part : sprite.inked) {
        draw(part, ink);
    }
}

}  // namespace

void SpriteRenderer::Draw(Painter& painter, const Appearance& appearance) {
    if (!sprite) {
        return;
    }
    const SpriteInfo& info = *sprite.Info();
    const Vec2 artSize = size * ART_UNITS_PER_WORLD_UNIT;
    const auto drawIn = [&](Color tint, Ink ink) {
        if (mode == Mode::WHOLE_VIEW) {
            painter.Draw(info, {}, painter.Visible(), tint, IsOpaque(info) ? OpaqueInk(ink) : ink);
        } else if (mode == Mode::TILED) {
            DrawTiles(painter, info, Animated(appearance), artSize, tint, ink);
        } else {
            DrawStretched(painter, info, Animated(appearance), artSize, tint, ink);
        }
    };
    drawIn(color.Faded(appearance.alpha), additive ? Ink::ADDITIVE : Ink::NORMAL);
    if (appearance.flash > 0) {
        drawIn(WHITE.Faded(appearance.alpha * appearance.flash), Ink::SILHOUETTE);
    }
}

Transform SpriteRenderer::Animated(const Appearance& appearance) const {
    if (spin == 0 && bob == 0 && twirl == 0 && distance == 0) {
        return appearance.ArtToScreen();
    }
    const double time = Time().Elapsed() + static_cast<double>(Serial()) * 0.07;
    const float rise = bob * static_cast<float>(std::sin(time * BOBS_PER_SECOND * FULL_TURN)) +
                       distance * (Camera::Main()->GetObject().position.y - RESTING_CAMERA_HEIGHT);
    const float width = std::max(0.15f, static_cast<float>(std::abs(std::cos(time * twirl * FULL_TURN))));
    const auto degrees = static_cast<float>(std::fmod(time * spin, 360));
    return Appearance{appearance.toScreen * Transform::From({0, rise}, degrees, {width, 1})}.ArtToScreen();
}

}  // namespace soulstride
