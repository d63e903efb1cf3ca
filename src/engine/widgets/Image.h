#pragma once

#include "engine/graphics/Figure.h"
#include "engine/widgets/Widget.h"

namespace soulstride {

/// A picture. A nine-slice covers the rectangle; any other sprite is fitted into it, keeping its shape.
class Image : public Widget {
public:
    explicit Image(Sprite picture = {}, Color tint = WHITE) : sprite(picture), color(tint) {}

    Sprite sprite;
    Color color;
    /// Covers the rectangle even if that distorts the picture.
    bool stretched = false;
    bool additive = false;
    /// Degrees a second of real time, for the eye only.
    float spin = 0;

protected:
    void Draw(Painter& painter, const Transform& toScreen, float alpha) override;
    void DrawPicture(Painter& painter, const Transform& toScreen, Sprite picture, float alpha) const;
};

/// A straight line between two points of its own rectangle, which is its parent's unless it is placed otherwise.
class Line final : public Widget {
public:
    Line(Vec2 start, Vec2 end, float lineThickness, Color lineColor)
        : from(start), to(end), thickness(lineThickness), color(lineColor) {}

    Vec2 from;
    Vec2 to;
    float thickness;
    Color color;

private:
    void Draw(Painter& painter, const Transform& toScreen, float alpha) override;
};

/// An animated figure on a screen, fitted into the rectangle. It moves in real time.
class FigureView final : public Widget {
public:
    /// `name` is a drawing of `assets/art/figures/`.
    explicit FigureView(std::string name) : _name(std::move(name)) {}

    Color color;
    bool mirrored = false;

    /// From `OnCreated` on.
    Animator& GetAnimator() const { return *_animator; }

private:
    void OnCreated() override;
    void Draw(Painter& painter, const Transform& toScreen, float alpha) override;

    std::string _name;
    const Sheet* _sheet = nullptr;
    Rect _restBounds;
    Handle<Animator> _animator;
};

}  // namespace soulstride
