#pragma once

#include <array>

#include "engine/graphics/Color.h"
#include "engine/widgets/Widget.h"

namespace soulstride {

class WorldTreeNode;

/// Paints the tree behind the node buttons. Each link is a limb, as thick as what it carries, with a vein in it: red,
/// yellow once the node that it leaves is bought, and green once the node that it reaches is. Bought nodes come into
/// leaf.
class NodeConnectionDrawer final : public Widget {
public:
    /// Canvas pixels from one cell of the grid to the next.
    static constexpr float CELL_SIDE = 34;

    /// Lays out the built tree, and takes the size that it needs.
    void DrawConnections();
    /// In its own rectangle.
    Vec2 PlaceOf(const WorldTreeNode& node) const;

private:
    static constexpr std::size_t LIMB_POINTS = 8;

    struct Limb {
        const WorldTreeNode* from;
        const WorldTreeNode* to;
        std::array<Vec2, LIMB_POINTS> points;
        float thickness;
    };

    void FitAroundNodes();
    /// Adds the limbs from this node on, which leave it along `heading`. Returns how many nodes they carry.
    int Grow(const WorldTreeNode& node, Vec2 heading);
    void Draw(Painter& painter, const Transform& toScreen, float alpha) override;
    void DrawFoliage(Painter& painter, const Transform& toScreen, float alpha) const;
    void DrawStroke(Painter& painter, const Transform& toScreen, const Limb& limb, float thickness, Color color) const;

    std::vector<Limb> _limbs;
    /// Where the grid's cell (0, 0) is.
    Vec2 _origin{};
    Sprite _brush{"ui/kit/circle"};
    Sprite _roots{"ui/world_tree/roots"};
    std::array<Sprite, 3> _foliage{"ui/world_tree/foliage_1", "ui/world_tree/foliage_2", "ui/world_tree/foliage_3"};
};

}  // namespace soulstride
