#pragma once

#include "engine/graphics/Color.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"

namespace soulstride {

/// Draws one sprite in the world, with its pivot on the object.
class SpriteRenderer final : public Drawable {
public:
    enum class Mode {
        /// The picture is stretched to `size`.
        STRETCHED,
        /// The picture repeats rightward and downward to fill `size`; the first tile's pivot is on the object.
        TILED,
        /// The picture covers the whole view, wherever the camera is: a sky.
        WHOLE_VIEW,
    };

    SpriteRenderer(Sprite picture, SortingLayer sortingLayer, int sortingOrder = 0)
        : Drawable(sortingLayer, sortingOrder), sprite(picture), size(picture.Size() / ART_UNITS_PER_WORLD_UNIT) {}

    Sprite sprite;
    /// World units; at first the sprite's own size.
    Vec2 size;
    Mode mode = Mode::STRETCHED;
    Color color;
    bool additive = false;

    // Idle motion, for the eye only. Neighbours are out of step with each other.
    /// Degrees a second around the pivot.
    float spin = 0;
    /// World units up and down.
    float bob = 0;
    /// Turns a second around the upright axis, as a coin does.
    float twirl = 0;
    /// 0 to 1: the share of the camera's rise that it follows, so that it seems far away.
    float distance = 0;

    void Draw(Painter& painter, const Appearance& appearance) override;

private:
    Transform Animated(const Appearance& appearance) const;
};

}  // namespace soulstride
