/*
 * Draws pictures, lines and animated figures into the rectangles that layout gave their widgets.
 * Each drawing reads the current fields, so changing a colour or sprite needs no new layout.
 */
#include "engine/widgets/Image.h"

#include <algorithm>

#include "engine/graphics/Painter.h"
#include "engine/scene/Clock.h"

namespace soulstride {

void Image::Draw(Painter& painter, const Transform& toScreen, float alpha) {
    DrawPicture(painter, toScreen, sprite, alpha);
}

void Image::DrawPicture(Painter& painter, const Transform& toScreen, Sprite picture, float alpha) const {
    // The area lies around the origin, which is then moved to the widget's middle, so that `spin`
    // turns the picture about its middle.
    const Rect area{Bounds().size * -0.5f, Bounds().size};
    // The remainder is taken in double, before the cast, so the angle stays precise however long
    // the clock has run.
    const auto degrees = static_cast<float>(std::fmod(Time().RealElapsed() * spin, 360));
    const Transform centered = toScreen * Transform::From(-area.min, degrees);
    const auto drawIn = [&](Color tint, Ink ink) {
        stretched&& picture ? painter.Draw(*picture.Info(), centered, area, tint, ink)
                            : painter.DrawFitted(picture, centered, area, tint, ink);
    };
    drawIn(color.Faded(alpha), additive ? Ink::ADDITIVE : Ink::NORMAL);
    if (GetObject().flash > 0) {
        drawIn(WHITE.Faded(alpha * GetObject().flash), Ink::SILHOUETTE);
    }
}

void Line::Draw(Painter& painter, const Transform& toScreen, float alpha) {
    painter.DrawLine(toScreen, from, to, thickness, color.Faded(alpha), color.Faded(alpha));
}

void FigureView::OnCreated() {
    _sheet = &Art().FindSheet("figures/" + _name);
    // The pose without an animator gives one fixed size to fit, so the figure doesn't change scale
    // as its animation moves.
    _restBounds = Pose(*_sheet, nullptr).Bounds();
    _animator = &GetObject().Add<Animator>(_name);
    _animator->realTime = true;
}

void FigureView::Draw(Painter& painter, const Transform& toScreen, float alpha) {
    if (_sheet->sprites.empty()) {
        return;
    }
    const Vec2 room = Bounds().size / _restBounds.size;
    // The tighter side decides: a figure of 200 by 400 in a square of 300 gets 0.75.
    const Vec2 scale = Vec2{mirrored ? -1 : 1, 1} * std::min(room.x, room.y);
    const Transform fitted = Transform::From(Bounds().size * 0.5f - _restBounds.Center() * scale, 0, scale);
    Pose(*_sheet, _animator).Draw(painter, toScreen * fitted, color.Faded(alpha));
}

}  // namespace soulstride
