#pragma once

#include <map>

#include "engine/widgets/Widget.h"

namespace soulstride {

class Input;
struct Touch;

/// The root of a tree of widgets. Higher orders are drawn later and touched first.
class Canvas final : public Widget {
public:
    /// The canvas is never smaller; a window of another shape gives it more width or more height.
    static constexpr Vec2 REFERENCE_SIZE{1280, 720};

    enum class Space {
        /// Covers the window.
        SCREEN,
        /// A point without size that follows its object in the world, for panels over heads. Anchor widgets to it.
        WORLD,
    };

    explicit Canvas(int order, Space space = Space::SCREEN) : sortingOrder(order), _space(space) {}

    int sortingOrder;

    /// Window pixels for each canvas pixel.
    static float ScaleFactor();
    void LayOut();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    bool IsRoot() const override { return true; }
    Transform LocalTransform() const override;

    Space _space;
};

/// Lays out, draws and hit-tests the active canvases, and hands each touch to its widget.
class Interface final {
public:
    /// Canvas pixels that a finger moves before its press becomes a drag.
    int dragThreshold = 12;

    /// The topmost solid widget at a touch position (pixels, y up), or null where the world would get the touch.
    Widget* HitTest(Vec2 touchPosition);

    void Dispatch(const Input& input);
    void LayOut();
    void Draw(Painter& painter);

private:
    friend class Canvas;

    struct Grip {
        Vec2 start{};
        Handle<Widget> pressed;
        Handle<Widget> draggable;
        bool dragging = false;
    };

    std::vector<Canvas*> SortedCanvases() const;
    static Widget* HitTest(Widget& widget, const Transform& parent, Vec2 pixel);
    static void Draw(Painter& painter, Widget& widget, const Transform& parent, float alpha);
    void Begin(const Touch& touch);
    void Move(Grip& grip, const Touch& touch) const;
    void End(Grip& grip, const Touch& touch);

    std::vector<Canvas*> _canvases;
    std::map<std::int64_t, Grip> _grips;
};

Interface& TheInterface();

}  // namespace soulstride
