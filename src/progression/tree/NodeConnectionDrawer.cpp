/*
 * Lays the tree out as curved limbs and paints them in layers. DrawConnections sizes the widget
 * and grows the limbs outwards from the nodes of depth 1, and Draw then works from that stored
 * list. Colours are read from the nodes while painting, so a purchase shows without a new layout.
 * The limbs keep plain pointers to the nodes, so the layout has to be redone if those are
 * replaced.
 */
#include "progression/tree/NodeConnectionDrawer.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/graphics/Curve.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Clock.h"
#include "progression/tree/SkillTree.h"
#include "ui/kit/Theme.h"

namespace soulstride {

namespace {

/// Leaves room below for the roots, so that the first node stays clear of the detail panel.
constexpr Insets MARGINS{190, 200, 190, 290};
constexpr Vec2 ROOTS_OFFSET{0, 196};
constexpr Vec2 UP{0, -1};
/// The share of its length for which a limb keeps to the direction of the one before.
constexpr float STIFFNESS = 0.35f;
constexpr float TWIG_THICKNESS = 14;
constexpr float THICKENING = 8.6f;
constexpr float OUTLINE = 5;
constexpr float VEIN_THICKNESS = 10;
/// Cells: the trunk bears no leaves up to this height.
constexpr float BARE_TRUNK = 12;

constexpr Color BARK = Color::Hex(0x55362f);
constexpr Color BARK_LIGHT = Color::Hex(0x6b4434);
constexpr Color VEIN_RED = Color::Hex(0x4e1f28);
constexpr Color LEAVES_ASLEEP = Color::Hex(0x3c4078);
constexpr Color LEAVES_BUDDING = Color::Hex(0x3f7078);
constexpr Color LEAVES_AWAKE = Color::Hex(0x58b060);

bool IsBought(const WorldTreeNode* node) {
    return node->State() == NodeState::ACTIVATED;
}

Color LeafColor(const WorldTreeNode* node) {
    return IsBought(node) ? LEAVES_AWAKE : node->State() == NodeState::UNLOCKED ? LEAVES_BUDDING : LEAVES_ASLEEP;
}

}  // namespace

void NodeConnectionDrawer::DrawConnections() {
    _limbs.clear();
    // Must precede Grow, which places the limbs through the origin set here.
    FitAroundNodes();
    for (const WorldTreeNode* node : SkillTree::Instance()->Nodes()) {
        if (node->Data().depth == 1) {
            Grow(*node, UP);
        }
    }
}

Vec2 NodeConnectionDrawer::PlaceOf(const WorldTreeNode& node) const {
    return _origin + node.Cell() * CELL_SIDE;
}

void NodeConnectionDrawer::FitAroundNodes() {
    // Starting from zero keeps cell (0, 0) within the bounds. With nodes from -10 to 10 cells
    // across, `least.x` is -340, the origin lies at 190 + 340 = 530 and the width is 680 + 380 =
    // 1060.
    Vec2 least{}, most{};
    for (const WorldTreeNode* node : SkillTree::Instance()->Nodes()) {
        least = glm::min(least, node->Cell() * CELL_SIDE);
        most = glm::max(most, node->Cell() * CELL_SIDE);
    }
    _origin = Vec2{MARGINS.left, MARGINS.top} - least;
    const Vec2 size = most - least + MARGINS.Total();
    Size(size.x, size.y);
}

int NodeConnectionDrawer::Grow(const WorldTreeNode& node, Vec2 heading) {
    int carried = 0;
    for (const WorldTreeNode* child : SkillTree::Instance()->GetChildren(node.GUID())) {
        const Vec2 start = PlaceOf(node), end = PlaceOf(*child);
        // The control point of the curve: it lies straight ahead of the incoming direction. The
        // next limbs set out along `end - bend`, the direction in which this one arrives, so the
        // joints have no kink.
        const Vec2 bend = start + heading * glm::distance(start, end) * STIFFNESS;
        // A node with several links to it is grown on the first visit only. Later limbs to it
        // count just the node itself, which avoids doubled limbs.
        const bool grown = std::ranges::count(_limbs, child, &Limb::to) > 0;
        // A limb to a leaf has load 1 and thickness 14 + 8.6 = 22.6. If the child bears two
        // leaves, the load is 3 and the thickness about 28.9. The recursion ends only because the
        // graph has no cycles.
        const int load = 1 + (grown ? 0 : Grow(*child, glm::normalize(end - bend)));
        Limb limb{&node, child, {}, TWIG_THICKNESS + THICKENING * std::sqrt(static_cast<float>(load))};
        for (std::size_t i = 0; i < LIMB_POINTS; ++i) {
            const float t = static_cast<float>(i) / (LIMB_POINTS - 1);
            // Blending the two blends gives a quadratic curve, from `start` at the first point to
            // `end` at the last.
            limb.points[i] = Lerp(Lerp(start, bend, t), Lerp(bend, end, t), t);
        }
        // Added after the recursion, so a limb is painted over those that grow from it.
        _limbs.push_back(limb);
        carried += load;
    }
    return carried;
}

void NodeConnectionDrawer::Draw(Painter& painter, const Transform& toScreen, float alpha) {
    DrawFoliage(painter, toScreen, alpha);
    // Each layer covers all limbs before the next begins. Drawn limb by limb, the dark outline of
    // one would cut across the bark of another at the joints.
    for (const Limb& limb : _limbs) {
        DrawStroke(painter, toScreen, limb, limb.thickness + 2 * OUTLINE, Theme::INK.Faded(alpha));
    }
    painter.DrawFitted(_roots, toScreen, {_origin + ROOTS_OFFSET - _roots.Size() * 0.5f, _roots.Size()},
                       WHITE.Faded(alpha));
    // The lighter bark covers the middle 60% of the width and leaves a darker rim on both sides.
    for (const auto& [share, color] : {std::pair{1.0f, BARK}, {0.6f, BARK_LIGHT}}) {
        for (const Limb& limb : _limbs) {
            DrawStroke(painter, toScreen, limb, limb.thickness * share, color.Faded(alpha));
        }
    }
    for (const Limb& limb : _limbs) {
        const Color vein = IsBought(limb.to) ? Theme::GREEN : IsBought(limb.from) ? Theme::GOLD : VEIN_RED;
        DrawStroke(painter, toScreen, limb, VEIN_THICKNESS, vein.Faded(alpha));
    }
}

void NodeConnectionDrawer::DrawFoliage(Painter& painter, const Transform& toScreen, float alpha) const {
    for (std::size_t i = 0; i < _limbs.size(); ++i) {
        const WorldTreeNode* node = _limbs[i].to;
        // Measured in a straight line from cell (0, 0), in any direction.
        if (glm::length(node->Cell()) < BARE_TRUNK) {
            continue;
        }
        const Sprite leaves = _foliage[i % _foliage.size()];
        // The index shifts the phase, so that neighbouring clumps don't sway in step.
        const auto sway = static_cast<float>(2.5 * std::sin(Time().RealElapsed() * 0.9 + static_cast<double>(i)));
        const Transform place = Transform::From(PlaceOf(*node) + UP * 14.0f, sway);
        painter.DrawFitted(leaves, toScreen * place, {leaves.Size() * -0.5f, leaves.Size()},
                           LeafColor(node).Faded(alpha));
    }
}

void NodeConnectionDrawer::DrawStroke(Painter& painter, const Transform& toScreen, const Limb& limb, float thickness,
                                      Color color) const {
    // A sliver from the middle of a disc, stretched, has smooth edges. The pieces overlap, to close the bends.
    constexpr Rect SLIVER{{0.48f, 0}, {0.04f, 1}};
    const float overlap = thickness * 0.15f;
    for (std::size_t i = 1; i < LIMB_POINTS; ++i) {
        const Vec2 step = limb.points[i] - limb.points[i - 1];
        const float length = glm::length(step);
        // Turns the x axis along the piece and the y axis across it, so the area below is simply
        // length by thickness. Neighbouring points must differ, as the step is divided by its
        // length.
        const Transform along{step / length, Vec2{-step.y, step.x} / length, limb.points[i - 1]};
        const Rect area{{-overlap, -thickness / 2}, {length + 2 * overlap, thickness}};
        painter.Draw(*_brush.Info(), toScreen * along, area, color, Ink::NORMAL, SLIVER);
    }
}

}  // namespace soulstride
