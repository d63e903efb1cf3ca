#pragma once

#include "engine/widgets/Widget.h"

namespace soulstride {

/// A window onto its one child, which is dragged around and glides on when let go. The child's object may be scaled, to
/// zoom; the point in the middle of the window then stays there.
class ScrollView final : public Widget {
public:
    enum class Axes { VERTICAL, HORIZONTAL, BOTH };

    /// `thumb` is drawn at the edge while there is more to see.
    explicit ScrollView(Axes axes = Axes::VERTICAL, Sprite thumb = {});

    /// The first child. It is as large as it asks to be along the axes that scroll, and at least as large as the
    /// window.
    Widget& Content() const;
    /// Brings a point of the content, in the content's own units, as near to the middle as the edges allow.
    void CenterOn(Vec2 point);
    /// Scrolls so that a widget somewhere in the content is in the middle.
    void Reveal(const Widget& widget);

private:
    void Tick() override;
    Vec2 MeasureContent(float) override { return {}; }
    void ArrangeChildren() override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd() override { _dragging = false; }
    void DrawOverChildren(Painter& painter, const Transform& toScreen, float alpha) override;
    void Apply();
    Vec2 Freedom() const;

    Axes _axes;
    Sprite _thumb;
    /// The point of the content that is in the window's middle; it is brought within the edges by `Apply`.
    Vec2 _focus{};
    Vec2 _velocity{};
    /// The window's size when `_focus` was last applied; 0 before the first layout.
    Vec2 _window{};
    bool _centered = false;
    bool _dragging = false;
};

}  // namespace soulstride
