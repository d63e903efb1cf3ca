/*
 * Lays out a tree of widgets in two passes. `Measure` asks the children upward for the sizes they
 * want within a width, and `Arrange` hands rectangles downward, each relative to its parent.
 * `RunFlow` serves both passes, so sizes and positions come from the same rules. `Invalidate`
 * marks a widget and its ancestors, and `Arrange` skips a branch that is neither marked nor
 * resized. A setter that affects size or place must therefore go through `Changed`.
 */
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <glm/common.hpp>
#include <numeric>
#include <span>

namespace soulstride {

namespace {
constexpr float UNLIMITED = 1e6f;
}  // namespace

Widget& Widget::Place(Vec2 at, Vec2 offset) {
    return Anchor(at, at, offset);
}

Widget& Widget::Anchor(Vec2 onParent, Vec2 onSelf, Vec2 offset) {
    _placement = Placement::POINT;
    _onParent = onParent;
    _onSelf = onSelf;
    _offset = offset;
    return Changed();
}

Widget& Widget::Fill(Insets margins, Vec2 at) {
    _placement = Placement::STRETCH;
    _margins = margins;
    // `_onParent` serves a second purpose here: it says where the widget sits in the area if its
    // own size or limits keep it from filling it.
    _onParent = at;
    return Changed();
}

Widget& Widget::Size(float width, float height) {
    // Repeating the same size costs no layout. A size of 0 on an axis means that it isn't given,
    // and the content decides.
    return std::exchange(_size, {width, height}) == Vec2{width, height} ? *this : Changed();
}

Widget& Widget::Limit(Vec2 least, Vec2 most) {
    _least = least;
    _most = most;
    return Changed();
}

Widget& Widget::Grow(float weight) {
    _grow = weight;
    return Changed();
}

Widget& Widget::Row(float spacing) {
    return SetFlow(Flow::ROW, spacing);
}

Widget& Widget::Column(float spacing) {
    return SetFlow(Flow::COLUMN, spacing);
}

Widget& Widget::Grid(int columns, float spacing) {
    // `RunGrid` divides by the columns and steps by them, so 0 would never get past the first
    // line.
    _columns = std::max(columns, 1);
    return SetFlow(Flow::GRID, spacing);
}

Widget& Widget::Gather(Vec2 at) {
    _gather = at;
    return Changed();
}

Widget& Widget::Padding(Insets padding) {
    _padding = padding;
    return Changed();
}

Widget& Widget::Solid(bool solid) {
    _solid = solid;
    return *this;
}

Widget& Widget::Clip() {
    _clips = true;
    return *this;
}

Transform Widget::ToScreen() const {
    const Widget* parent = ParentWidget();
    return parent ? parent->ToScreen() * LocalTransform() : LocalTransform();
}

Rect Widget::ScreenRect() const {
    return ToScreen().Covering({{}, _bounds.size});
}

Widget* Widget::ParentWidget() const {
    const Object* parent = GetObject().Parent();
    // The search skips objects without a widget, matching how `CollectWidgets` looks through them
    // on the way down. A root ends the chain even if its object has a parent.
    return parent && !IsRoot() ? parent->GetInParents<Widget>() : nullptr;
}

Vec2 Widget::Measure(float maxWidth) {
    if (_size.x > 0 && _size.y > 0) {
        return Limited(_size);
    }
    // A given width wins; otherwise the offered one counts, cut to the upper limit if there is
    // one.
    const float width = _size.x > 0 ? _size.x : _most.x > 0 ? std::min(maxWidth, _most.x) : maxWidth;
    // One result is kept, for the last width asked. `Invalidate` sets that width to -1 to force a
    // new measurement.
    if (std::exchange(_measuredFor, width) != width) {
        // With 10 of padding on each side and a width of 200, the content is asked about 180, and
        // the 20 are added back.
        _measured = MeasureContent(std::max(width - _padding.Total().x, 0.0f)) + _padding.Total();
    }
    return Limited({_size.x > 0 ? _size.x : _measured.x, _size.y > 0 ? _size.y : _measured.y});
}

void Widget::Arrange(Rect bounds) {
    // The new bounds are stored even when the rest is skipped. A mere move needs no more, since
    // the children's bounds are relative to this widget.
    const bool resized = std::exchange(_bounds, bounds).size != bounds.size;
    // The mark is cleared before the children are arranged, so an `Invalidate` during that work
    // stays set for the next pass.
    if (!std::exchange(_dirty, false) && !resized) {
        return;
    }
    _shown.clear();
    for (Widget* child : ActiveChildren()) {
        _shown.emplace_back(child);
        child->_shownBy = this;
        if (child->_placement != Placement::BY_PARENT) {
            child->Arrange(child->AnchoredIn(bounds.size));
        }
    }
    ArrangeChildren();
}

void Widget::Invalidate() {
    // The walk ends at a widget that isn't running; `OnEnabled` invalidates again once it is
    // enabled.
    for (Widget* widget = this; widget; widget = widget->IsRunning() ? widget->ParentWidget() : nullptr) {
        widget->_dirty = true;
        widget->_measuredFor = -1;
    }
}

void Widget::OnEnabled() {
    Invalidate();
}

void Widget::OnDisabled() {
    if (_shownBy) {
        // The widget that last arranged this one has to close the gap. There is none if this one
        // was never arranged.
        _shownBy->Invalidate();
    }
}

Vec2 Widget::MeasureContent(float maxWidth) {
    return RunFlow({}, maxWidth, false);
}

void Widget::ArrangeChildren() {
    RunFlow(ContentArea(), ContentArea().size.x, true);
}

Transform Widget::LocalTransform() const {
    const Object& object = GetObject();
    Transform local = Transform::From(_bounds.Center() + object.position, object.rotation, object.scale);
    // Rotation and scale act about the middle: 100 by 40 at the origin, at scale 2, starts at -50,
    // -20. The object's position only shifts the result, so animating it needs no layout.
    local.origin -= local.Direction(_bounds.size * 0.5f);
    return local;
}

std::vector<Widget*> Widget::FlowChildren() const {
    std::vector<Widget*> children = ActiveChildren();
    // Anchored and stretched children are placed by `Arrange` and don't count towards their
    // parent's measured size.
    std::erase_if(children, [](const Widget* child) { return child->_placement != Placement::BY_PARENT; });
    return children;
}

Rect Widget::ContentArea() const {
    return {{_padding.left, _padding.top}, glm::max(_bounds.size - _padding.Total(), Vec2{})};
}

Widget& Widget::Changed() {
    Invalidate();
    return *this;
}

Widget& Widget::SetFlow(Flow flow, float spacing) {
    _flow = flow;
    _spacing = spacing;
    return Changed();
}

Vec2 Widget::Limited(Vec2 size) const {
    // The lower limit is applied last and so wins: at most 100 but at least 120 gives 120. An
    // upper limit of 0 means none.
    return glm::max(glm::min(size, {_most.x > 0 ? _most.x : UNLIMITED, _most.y > 0 ? _most.y : UNLIMITED}), _least);
}

Rect Widget::AnchoredIn(Vec2 parentSize) {
    if (_placement == Placement::STRETCH) {
        return FittedIn({{_margins.left, _margins.top}, glm::max(parentSize - _margins.Total(), Vec2{})}, _onParent);
    }
    const Vec2 size = Measure(UNLIMITED);
    // In a parent 400 wide, a widget of 100 with 1 for both anchors and an offset of -10 starts at
    // 290.
    return {parentSize * _onParent + _offset - size * _onSelf, size};
}

Rect Widget::FittedIn(Rect area, Vec2 at) const {
    const Vec2 size = Limited({_size.x > 0 ? _size.x : area.size.x, _size.y > 0 ? _size.y : area.size.y});
    // A widget larger than the area overhangs it: 300 in 200 at 0.5 starts at -50.
    return {area.min + (area.size - size) * at, size};
}

Vec2 Widget::RunFlow(Rect area, float maxWidth, bool apply) {
    const std::vector<Widget*> children = FlowChildren();
    // The helpers below count gaps as the number of children minus one, in an unsigned type, so
    // they must not be given an empty list.
    if (children.empty()) {
        return {};
    }
    if (_flow != Flow::STACK) {
        return _flow == Flow::GRID ? RunGrid(children, area, maxWidth, apply)
                                   : RunLine(children, area, maxWidth, apply);
    }
    Vec2 covered{};
    for (Widget* child : children) {
        if (apply) {
            child->Arrange(child->FittedIn(area, _gather.value_or(At::CENTER)));
        } else {
            covered = glm::max(covered, child->Measure(maxWidth));
        }
    }
    return covered;
}

// Growing children share what the others leave. If the others alone are too long, those without a given size shrink.
std::vector<float> Widget::ShareLength(const std::vector<Widget*>& children, int axis, float room,
                                       float maxWidth) const {
    std::vector<float> lengths;
    float fixed = _spacing * static_cast<float>(children.size() - 1), flexible = 0, weights = 0;
    for (Widget* child : children) {
        // In unlimited room there is nothing to share, so a growing child is measured like the
        // others.
        const bool grows = child->_grow > 0 && room < UNLIMITED;
        lengths.push_back(grows ? child->_least[axis] : child->Measure(maxWidth)[axis]);
        (grows || child->_size[axis] > 0 ? fixed : flexible) += lengths.back();
        weights += grows ? child->_grow : 0;
    }
    const float spare = room - fixed - flexible;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Widget& child = *children[i];
        if (spare >= 0 && weights > 0) {
            // In a room of 300 with gaps of 10, a fixed child of 100 leaves 180; weights of 1 and
            // 2 add 60 and 120 to their children's lower limits.
            lengths[i] += spare * child._grow / weights;
        } else if (spare < 0 && flexible > 0 && child._grow <= 0 && child._size[axis] <= 0) {
            // In a room of 200 without gaps, a given 80 leaves 120 for children that want 100 and
            // 140, so they get 50 and 70.
            lengths[i] *= std::max(room - fixed, 0.0f) / flexible;
        }
        // What a limit cuts off or adds here isn't passed on to the others, so the sum may differ
        // from the room.
        lengths[i] = child.Limited(Vec2{lengths[i]})[axis];
    }
    return lengths;
}

Vec2 Widget::RunLine(const std::vector<Widget*>& children, Rect area, float maxWidth, bool apply) {
    const int along = _flow == Flow::ROW ? 0 : 1, across = 1 - along;
    const auto total = [this](const std::vector<float>& lengths) {
        return std::accumulate(lengths.begin(), lengths.end(), _spacing * static_cast<float>(lengths.size() - 1));
    };
    std::vector<float> lengths = ShareLength(children, along, apply ? area.size[along] : UNLIMITED, maxWidth);
    if (!apply && along == 0 && total(lengths) > maxWidth) {
        // The first pass asks for natural lengths. Only a row is tried again, as measuring limits
        // the width but not the height.
        lengths = ShareLength(children, along, maxWidth, maxWidth);
    }
    const Vec2 gather = _gather.value_or(along == 0 ? At::LEFT : At::TOP);
    Vec2 covered{};
    covered[along] = total(lengths);
    Rect slot = area;
    slot.min[along] += (area.size[along] - covered[along]) * gather[along];
    for (std::size_t i = 0; i < children.size(); slot.min[along] += lengths[i++] + _spacing) {
        if (!apply) {
            // A child of a row is measured at the length it will get, so a text that was narrowed
            // reports the height of its wrapped lines.
            covered[across] =
                std::max(covered[across], children[i]->Measure(along == 0 ? lengths[i] : maxWidth)[across]);
            continue;
        }
        Rect bounds = children[i]->FittedIn(slot, gather);
        // `FittedIn` settles only the other axis; along the line, the shared length and the
        // running position replace its result.
        bounds.min[along] = slot.min[along];
        bounds.size[along] = lengths[i];
        children[i]->Arrange(bounds);
    }
    return covered;
}

Vec2 Widget::RunGrid(const std::vector<Widget*>& children, Rect area, float maxWidth, bool apply) {
    const auto columns = static_cast<std::size_t>(_columns);
    const float gaps = _spacing * static_cast<float>(_columns - 1);
    // A width of 320 with 3 columns and gaps of 10 makes cells of 100.
    const float cellWidth = std::max(maxWidth - gaps, 0.0f) / static_cast<float>(_columns);
    Vec2 covered{};
    for (std::size_t first = 0; first < children.size(); first += columns) {
        const auto line = std::span(children).subspan(first, std::min(columns, children.size() - first));
        Vec2 largest{};
        for (Widget* child : line) {
            largest = glm::max(largest, child->Measure(cellWidth));
        }
        Rect cell{area.min + Vec2{0, covered.y}, {cellWidth, largest.y}};
        for (std::size_t i = 0; apply && i < line.size(); ++i, cell.min.x += cellWidth + _spacing) {
            line[i]->Arrange(line[i]->FittedIn(cell, At::CENTER));
        }
        // The width wanted is that of equal columns as wide as the widest child: 80 in 3 columns
        // with gaps of 10 gives 260. The height doubles as the top of the next line.
        covered = {std::max(covered.x, largest.x * static_cast<float>(_columns) + gaps),
                   covered.y + largest.y + _spacing};
    }
    // The loop adds a gap after each line, so the last one is taken off.
    return covered - Vec2{0, _spacing};
}

std::vector<Widget*> Widget::ActiveChildren() const {
    std::vector<Widget*> widgets;
    CollectWidgets(GetObject(), widgets);
    return widgets;
}

// An object without a widget only groups: the widgets under it belong to the nearest widget above.
void Widget::CollectWidgets(const Object& parent, std::vector<Widget*>& widgets) {
    for (const Object* child : parent.Children()) {
        Widget* widget = child->IsActive() ? child->Get<Widget>() : nullptr;
        // A nested root is left out with all below it, since it lays out its own tree. The same
        // goes for a widget that isn't running, and for inactive objects.
        if (widget && widget->IsRunning() && !widget->IsRoot()) {
            widgets.push_back(widget);
        } else if (!widget && child->IsActive()) {
            CollectWidgets(*child, widgets);
        }
    }
}

}  // namespace soulstride
