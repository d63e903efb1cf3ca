#pragma once

#include "engine/graphics/Animator.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"

namespace soulstride {

/// A cut-out at one instant: each part's picture and where it lies, in art units around the figure's origin.
class Pose final {
public:
    Pose() = default;
    /// The sheet's parts as the animator has them now; without one, at rest.
    Pose(const Sheet& sheet, const Animator* animator);

    /// `flash` lights it up white, from 0 to 1.
    void Draw(Painter& painter, const Transform& toScreen, Color tint, float flash = 0) const;
    /// The figure's shape in one flat colour.
    void DrawSilhouette(Painter& painter, const Transform& toScreen, Color color) const;
    /// What the visible parts cover.
    Rect Bounds() const;

private:
    struct Part {
        const SpriteInfo* sprite;
        Transform transform;
        float alpha;
    };

    std::vector<Part> _parts;
};

/// Draws a cut-out figure in the world, posed by the `Animator` on the same object.
class Figure final : public Drawable {
public:
    /// `name` is a drawing of `assets/art/figures/`.
    Figure(const std::string& name, SortingLayer sortingLayer, int sortingOrder = 0);

    Color color;
    /// A glowing rim around the whole figure, unless it is transparent.
    Color outline = TRANSPARENT;

    Pose CurrentPose() const { return {_sheet, _animator}; }
    void Draw(Painter& painter, const Appearance& appearance) override;

private:
    void OnCreated() override;

    const Sheet& _sheet;
    Handle<Animator> _animator;
};

/// Draws a frozen pose as a flat shape: an afterimage.
class PoseRenderer final : public Drawable {
public:
    using Drawable::Drawable;

    Pose pose;
    Color color;

    void Draw(Painter& painter, const Appearance& appearance) override;
};

/// Gives the object the figure of that name and its animations.
Animator& AddFigure(Object& object, const std::string& name, SortingLayer layer, int order = 0);

}  // namespace soulstride
