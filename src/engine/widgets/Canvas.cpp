/*
 * Lays out, draws and hit-tests trees of widgets and turns touches into presses and drags. Enabled
 * canvases stand in the interface's list; drawing goes through them and their children forward and
 * hit testing backward, so what is drawn last is hit first. A touch that begins gets a grip, which
 * remembers the widget to press and the one to drag until the touch ends or is cancelled.
 */
#include "engine/widgets/Canvas.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <ranges>

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "platform/Input.h"

namespace soulstride {

namespace {

/// Canvas pixels.
constexpr float OVERHANG = 200;

Vec2 ToPixel(Vec2 touchPosition) {
    // Touch positions and pixels count y in opposite directions: on a screen 1000 high, 900
    // becomes 100.
    return {touchPosition.x, TheInput().screenSize.y - touchPosition.y};
}

Pointer PointerOn(const Widget& widget, const Touch& touch) {
    const Transform toLocal = widget.ToScreen().Inverse();
    // A movement has no origin, so it changes its sign in y and passes through Direction alone.
    return {toLocal(ToPixel(touch.position)), toLocal.Direction(touch.delta * Vec2{1, -1})};
}

}  // namespace

float Canvas::ScaleFactor() {
    const Vec2 room = TheInput().screenSize / REFERENCE_SIZE;
    // The smaller ratio lets the reference size fit both ways. With ratios of 2 and 1.5 the factor
    // is 1.5, and LayOut gives a screen canvas the spare width as extra room.
    return std::min(room.x, room.y);
}

void Canvas::LayOut() {
    Arrange({{}, _space == Space::SCREEN ? TheInput().screenSize / ScaleFactor() : Vec2{}});
}

void Canvas::OnEnabled() {
    Widget::OnEnabled();
    TheInterface()._canvases.push_back(this);
}

void Canvas::OnDisabled() {
    std::erase(TheInterface()._canvases, this);
}

Transform Canvas::LocalTransform() const {
    const Camera* camera = _space == Space::WORLD ? Camera::Main() : nullptr;
    if (!camera) {
        return Transform::From({}, 0, Vec2{ScaleFactor()}) * Widget::LocalTransform();
    }
    // Only the position goes through the camera, so the canvas stays upright and keeps its size
    // when the camera turns or zooms. Without a main camera it is placed like a screen canvas.
    return Transform::From(camera->WorldToScreen()(GetObject().WorldPosition()), 0, GetObject().scale * ScaleFactor());
}

Widget* Interface::HitTest(Vec2 touchPosition) {
    LayOut();
    const std::vector<Canvas*> canvases = SortedCanvases();
    for (Canvas* canvas : std::views::reverse(canvases)) {
        if (Widget* hit = HitTest(*canvas, {}, ToPixel(touchPosition))) {
            return hit;
        }
    }
    return nullptr;
}

void Interface::Dispatch(const Input& input) {
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::BEGAN) {
            Begin(touch);
        } else if (const auto grip = _grips.find(touch.id); grip != _grips.end()) {
            // The last position is handled as a move before End, so the final stretch of a drag
            // still counts. A touch without a grip is ignored.
            Move(grip->second, touch);
            if (touch.phase == TouchPhase::ENDED || touch.phase == TouchPhase::CANCELLED) {
                End(grip->second, touch);
                _grips.erase(grip);
            }
        }
    }
}

void Interface::LayOut() {
    // The size is read anew each time, so a canvas that is enabled during layout, and appended to
    // the list, is laid out as well.
    for (std::size_t i = 0; i < _canvases.size(); ++i) {
        _canvases[i]->LayOut();
    }
}

void Interface::Draw(Painter& painter) {
    for (Canvas* canvas : SortedCanvases()) {
        Draw(painter, *canvas, {}, 1);
    }
}

std::vector<Canvas*> Interface::SortedCanvases() const {
    std::vector<Canvas*> sorted = _canvases;
    std::ranges::sort(sorted, {},
                      [](const Canvas* canvas) { return std::pair(canvas->sortingOrder, canvas->Serial()); });
    return sorted;
}

Widget* Interface::HitTest(Widget& widget, const Transform& parent, Vec2 pixel) {
    const Transform toScreen = parent * widget.LocalTransform();
    // A widget whose x axis is scaled to nothing can't be hit. Its inverse would be the identity,
    // and the pixel would pass for a local point.
    const bool inside = toScreen.x != Vec2{} && Rect{{}, widget.Bounds().size}.Contains(toScreen.Inverse()(pixel));
    if (widget._clips && !inside) {
        return nullptr;
    }
    // Children come before their parent and may be hit outside its bounds, unless the parent
    // clips.
    for (Widget* child : std::views::reverse(widget._shown)) {
        if (Widget* hit = child ? HitTest(*child, toScreen, pixel) : nullptr) {
            return hit;
        }
    }
    // A widget that is not solid and takes neither presses nor drags lets the touch through to
    // what lies behind it.
    return inside && (widget._solid || widget.TakesPresses() || widget.TakesDrags()) ? &widget : nullptr;
}

void Interface::Draw(Painter& painter, Widget& widget, const Transform& parent, float alpha) {
    alpha *= widget.DrawnAlpha();
    if (alpha <= 0) {
        return;
    }
    Transform toScreen = parent * widget.DrawnTransform();
    // The jolt is measured along the parent's axes, so it is turned and scaled with them but not
    // moved by the parent's origin.
    toScreen.origin += parent.Direction(widget.GetObject().jolt);
    const Rect covered = toScreen.Covering({{}, widget.Bounds().size});
    if (widget._clips) {
        painter.PushClip(covered);
    }
    widget.Draw(painter, toScreen, alpha);
    // What hangs out of a widget does so by little; one that is far out of sight is skipped with all on it.
    const Vec2 overhang{OVERHANG * Canvas::ScaleFactor()};
    // An empty size says nothing about where the children lie, so they are drawn without the
    // visibility test.
    if (covered.size == Vec2{} ||
        painter.Visible().Overlaps({covered.min - overhang, covered.size + overhang * 2.0f})) {
        for (Widget* child : widget._shown) {
            if (child) {
                Draw(painter, *child, toScreen, alpha);
            }
        }
    }
    widget.DrawOverChildren(painter, toScreen, alpha);
    if (widget._clips) {
        painter.PopClip();
    }
}

void Interface::Begin(const Touch& touch) {
    Grip grip{touch.position};
    // The nearest takers of a press and of a drag are sought separately on the way up: a button in
    // a scrolling list can get the press while the list gets the drag.
    for (Widget* widget = HitTest(touch.position); widget; widget = widget->ParentWidget()) {
        if (!grip.pressed && widget->TakesPresses()) {
            grip.pressed = widget;
        }
        if (!grip.draggable && widget->TakesDrags()) {
            grip.draggable = widget;
        }
    }
    _grips[touch.id] = grip;
    if (grip.pressed) {
        grip.pressed->OnPress(PointerOn(*grip.pressed, touch));
    }
}

void Interface::Move(Grip& grip, const Touch& touch) const {
    if (!grip.draggable || !grip.draggable->IsRunning()) {
        return;
    }
    // With a threshold of 10 and a scale factor of 1.5, the finger must get more than 15 pixels
    // away from its start. Once begun, the drag goes on even if the finger returns.
    if (!grip.dragging &&
        glm::distance(touch.position, grip.start) > static_cast<float>(dragThreshold) * Canvas::ScaleFactor()) {
        grip.dragging = true;
        // A drag takes the press from what lies under the widget that it moves, but a widget that is pressed and
        // dragged alike, a slider, keeps its press until the finger lets go.
        if (grip.pressed.Get() != grip.draggable.Get()) {
            // The grip is emptied before the call, so End doesn't release the same widget again.
            if (Widget* pressed = std::exchange(grip.pressed, nullptr)) {
                pressed->OnRelease(false);
            }
        }
    }
    // A second finger makes a pinch; the first one alone drags.
    if (grip.dragging && grip.draggable && &grip == &_grips.begin()->second) {
        grip.draggable->OnDrag(PointerOn(*grip.draggable, touch));
    }
}

void Interface::End(Grip& grip, const Touch& touch) {
    if (grip.dragging && grip.draggable) {
        grip.draggable->OnDragEnd();
    }
    if (!grip.pressed) {
        return;
    }
    // A cancelled touch has nothing under it, so its press is released with false.
    const Widget* under = touch.phase == TouchPhase::ENDED ? HitTest(touch.position) : nullptr;
    // A release over a descendant of the pressed widget counts as over the widget itself, hence
    // the climb.
    while (under && under != grip.pressed) {
        under = under->ParentWidget();
    }
    grip.pressed->OnRelease(under != nullptr);
}

}  // namespace soulstride
