/*
 * Keeps the point of the content that belongs in the window's middle, and moves the content's
 * object to match. Dragging, gliding, `CenterOn` and layout all change that point; `Apply` then
 * clamps it to the edges and derives the position. Nothing is applied until the first layout has
 * given the window a size.
 */
#include "engine/widgets/ScrollView.h"

#include <glm/common.hpp>

#include "engine/graphics/Curve.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Clock.h"

namespace soulstride {

namespace {

/// The glide slows by this many e-foldings a second.
constexpr float FRICTION = 4;
constexpr float THUMB_WIDTH = 5;
constexpr Color THUMB_COLOR = Color::Hex(0xfff6e0, 0.5f);

}  // namespace

ScrollView::ScrollView(Axes axes, Sprite thumb) : _axes(axes), _thumb(thumb) {
    Clip();
}

Widget& ScrollView::Content() const {
    return *GetObject().Children().front()->Get<Widget>();
}

void ScrollView::CenterOn(Vec2 point) {
    _focus = point;
    _velocity = {};
    // Before the first layout, this tells `ArrangeChildren` to keep the requested point instead of
    // starting at the top left.
    _centered = true;
    Apply();
}

void ScrollView::Reveal(const Widget& widget) {
    CenterOn(Content().ToScreen().Inverse()(widget.ScreenRect().Center()));
}

void ScrollView::Tick() {
    if (!_dragging) {
        _focus += _velocity * Time().RealDelta();
        // The exponential makes the slowing independent of the frame rate: after 0.25 seconds
        // about 37 percent of the speed is left.
        _velocity *= std::exp(-FRICTION * Time().RealDelta());
    }
    Apply();
}

void ScrollView::ArrangeChildren() {
    if (GetObject().Children().empty()) {
        return;
    }
    const Vec2 window = Bounds().size;
    const Vec2 wanted = Content().Measure(_axes == Axes::VERTICAL ? window.x : 1e6f);
    // `Freedom` zeroes the fixed axis, so the window's size wins there: a vertical list that wants
    // 380 by 900 in a window of 400 by 300 gets 400 by 900.
    Content().Arrange({{}, glm::max(wanted * Freedom(), window)});
    // A list keeps its top edge where it is when its window changes; a map keeps its middle.
    if (_axes != Axes::BOTH && !(_centered && _window == Vec2{})) {
        _focus += (window - _window) * 0.5f;
    }
    _window = window;
    Apply();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    // The focus moves against the finger so that the content follows it. At scale 2, a delta of 10
    // is 5 units of content.
    const Vec2 moved = -pointer.delta * Freedom() / Content().GetObject().scale;
    _focus += moved;
    _dragging = true;
    if (Time().RealDelta() > 0) {
        _velocity = Lerp(_velocity, moved / Time().RealDelta(), 0.4f);
    }
}

void ScrollView::DrawOverChildren(Painter& painter, const Transform& toScreen, float alpha) {
    if (_axes != Axes::VERTICAL || _window.y <= 0 || Content().Bounds().size.y <= _window.y + 1) {
        return;
    }
    const float share = _window.y / Content().Bounds().size.y;
    // At scale 1, a window of 300 over 900 gives a thumb of 100, whose top runs from 0 to 200 as
    // the focus goes from 150 to 750.
    const Rect thumb{{_window.x - THUMB_WIDTH, (_focus.y - _window.y / 2) * share}, {THUMB_WIDTH, _window.y * share}};
    painter.DrawFitted(_thumb, toScreen, thumb, THUMB_COLOR.Faded(alpha));
}

void ScrollView::Apply() {
    if (_window == Vec2{}) {
        return;
    }
    Object& content = Content().GetObject();
    const Vec2 middle = Content().Bounds().size * 0.5f;
    // Capping the margin at the middle keeps the clamp's bounds in order, and centres content that
    // is smaller than the window.
    const Vec2 margin = glm::min(_window * 0.5f / content.scale, middle);
    _focus = glm::clamp(_focus, margin, middle * 2.0f - margin);
    // The object scales about its middle, so only the focus's distance from there is multiplied by
    // the scale.
    content.position = _window * 0.5f - middle - (_focus - middle) * content.scale;
}

Vec2 ScrollView::Freedom() const {
    return {_axes == Axes::VERTICAL ? 0 : 1, _axes == Axes::HORIZONTAL ? 0 : 1};
}

}  // namespace soulstride
