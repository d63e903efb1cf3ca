#pragma once

// Widgets are components, one to an object, under a `Canvas`. Lengths are canvas pixels, from the top left, y down.
//
// A widget is placed in one of three ways:
//   - anchored, with `Place`, `Fill` or `Anchor`: relative to its parent's whole rectangle, whatever the parent is;
//   - by its parent's `Row`, `Column` or `Grid`, at the size that it asks for or is stretched to;
//   - otherwise it fills its parent, inside the padding.
// The size that it asks for is the one given with `Size`, or else what its content needs.
//
// The object's `position`, `scale`, `rotation` and `alpha` apply on top of the layout, to the widget and all under it,
// so any widget is also a fading group. Layout runs only after a change, and never for what is hidden.

#include "engine/graphics/Sprite.h"
#include "engine/scene/Object.h"

namespace soulstride {

class Painter;

/// Points of a rectangle, as shares of its size.
namespace At {
inline constexpr Vec2 TOP_LEFT{0, 0}, TOP{0.5f, 0}, TOP_RIGHT{1, 0};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 1}, BOTTOM{0.5f, 1}, BOTTOM_RIGHT{1, 1};
}  // namespace At

/// A finger on a widget.
struct Pointer {
    /// In the receiving widget's own rectangle.
    Vec2 local{};
    /// Since the frame before, in the receiving widget's own units.
    Vec2 delta{};
};

class Widget : public Component {
public:
    /// Makes a child object that holds a new widget, and returns the widget.
    template <class T = Widget, class... Args>
    T& Add(std::string name, Args&&... args) {
        return GetObject().AddChild(std::move(name)).template Add<T>(std::forward<Args>(args)...);
    }

    /// Puts its own point `at` on the parent's point `at`, moved by `offset`.
    Widget& Place(Vec2 at, Vec2 offset = {});
    /// The same, with a point of its own that differs: `Anchor(At::BOTTOM, At::TOP)` hangs it below its parent.
    Widget& Anchor(Vec2 onParent, Vec2 onSelf, Vec2 offset = {});
    /// Covers the parent but for the margins. With `Height` or `Width` it becomes a band, held at the point `at`.
    Widget& Fill(Insets margins = {}, Vec2 at = At::CENTER);
    Widget& Fill(float margin) { return Fill({margin, margin, margin, margin}); }

    /// 0 leaves that side to the content, or to be stretched.
    Widget& Size(float width, float height);
    Widget& Width(float width) { return Size(width, _size.y); }
    Widget& Height(float height) { return Size(_size.x, height); }
    /// Bounds on the size that it asks for or is given; 0 is no bound.
    Widget& Limit(Vec2 least, Vec2 most);
    /// In a row or column: takes this share of the room that the others leave.
    Widget& Grow(float weight = 1);

    /// Children side by side. One without a height is stretched; one with a height is centred.
    Widget& Row(float spacing = 0);
    /// Children one below the other. One without a width is stretched; one with a width is centred.
    Widget& Column(float spacing = 0);
    /// Children in columns of equal width, each line as high as its highest child.
    Widget& Grid(int columns, float spacing = 0);
    /// Where a row's or column's children sit when they don't fill it, along and across.
    Widget& Gather(Vec2 at);
    Widget& Padding(Insets padding);
    Widget& Padding(float all) { return Padding({all, all, all, all}); }
    Widget& Padding(float horizontal, float vertical) { return Padding({horizontal, vertical, horizontal, vertical}); }

    /// Whether a touch stops here instead of falling through to what lies behind, the world included.
    Widget& Solid(bool solid = true);
    /// Cuts off what its children draw, and their touches, at its edges.
    Widget& Clip();

    void SetVisible(bool visible) { GetObject().SetActive(visible); }
    bool IsVisible() const { return GetObject().IsActive(); }
    /// Destroys its children, as before a list is filled anew.
    void Clear() { GetObject().DestroyChildren(); }

    /// Within the parent, as of the last layout.
    const Rect& Bounds() const { return _bounds; }
    /// From its own rectangle to the window's pixels, y down.
    Transform ToScreen() const;
    Rect ScreenRect() const;
    Widget* ParentWidget() const;

    /// The size that it asks for when it may be `maxWidth` wide.
    Vec2 Measure(float maxWidth);
    /// For layout groups: gives it its rectangle, and lays out what is under it if need be.
    void Arrange(Rect bounds);
    /// Asks for a new layout.
    void Invalidate();

protected:
    friend class Canvas;
    friend class Interface;

    /// A subclass that overrides these calls them first.
    void OnEnabled() override;
    void OnDisabled() override;

    virtual Vec2 MeasureContent(float maxWidth);
    virtual void ArrangeChildren();
    virtual void Draw(Painter& /*painter*/, const Transform& /*toScreen*/, float /*alpha*/) {}
    virtual void DrawOverChildren(Painter& /*painter*/, const Transform& /*toScreen*/, float /*alpha*/) {}
    virtual Transform LocalTransform() const;
    /// These two apply to it and all under it, but only to the drawing.
    virtual Transform DrawnTransform() const { return LocalTransform(); }
    virtual float DrawnAlpha() const { return GetObject().alpha; }
    /// The active children that aren't anchored.
    std::vector<Widget*> FlowChildren() const;
    /// The rectangle inside the padding.
    Rect ContentArea() const;
    const Insets& GetPadding() const { return _padding; }

    // A touch goes to the nearest widget at or above the one that it hit that takes presses. Once it has moved past the
    // drag threshold, the nearest that takes drags gets it instead, and the press is cancelled.
    virtual bool TakesPresses() const { return false; }
    virtual bool TakesDrags() const { return false; }
    virtual void OnPress(const Pointer& /*pointer*/) {}
    /// `clicked` is false when the finger left the widget or the press was cancelled.
    virtual void OnRelease(bool /*clicked*/) {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnDragEnd() {}

private:
    enum class Flow { STACK, ROW, COLUMN, GRID };
    enum class Placement { BY_PARENT, POINT, STRETCH };

    virtual bool IsRoot() const { return false; }
    Widget& Changed();
    Widget& SetFlow(Flow flow, float spacing);
    Vec2 Limited(Vec2 size) const;
    Rect AnchoredIn(Vec2 parentSize);
    Rect FittedIn(Rect area, Vec2 at) const;
    /// With `apply`, arranges the flow children in the area; without, returns the size that they ask for.
    Vec2 RunFlow(Rect area, float maxWidth, bool apply);
    std::vector<float> ShareLength(const std::vector<Widget*>& children, int axis, float room, float maxWidth) const;
    Vec2 RunLine(const std::vector<Widget*>& children, Rect area, float maxWidth, bool apply);
    Vec2 RunGrid(const std::vector<Widget*>& children, Rect area, float maxWidth, bool apply);
    std::vector<Widget*> ActiveChildren() const;
    static void CollectWidgets(const Object& parent, std::vector<Widget*>& widgets);

    Placement _placement = Placement::BY_PARENT;
    Vec2 _onParent{};
    Vec2 _onSelf{};
    Vec2 _offset{};
    Insets _margins;
    Vec2 _size{};
    Vec2 _least{};
    Vec2 _most{};
    float _grow = 0;

    Flow _flow = Flow::STACK;
    float _spacing = 0;
    int _columns = 1;
    std::optional<Vec2> _gather;
    Insets _padding;
    bool _solid = false;
    bool _clips = false;

    Rect _bounds;
    /// The active children as of the last layout, for drawing and hit tests.
    std::vector<Handle<Widget>> _shown;
    Handle<Widget> _shownBy;
    bool _dirty = true;
    float _measuredFor = -1;
    Vec2 _measured{};
};

}  // namespace soulstride
