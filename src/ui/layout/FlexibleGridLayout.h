#pragma once

#include "engine/widgets/Widget.h"

namespace soulstride {

/// A grid of equal cells that works out its rows, its columns or its cells' size from its children and its own
/// rectangle. Inactive children count toward the grid's shape, but take no cell. It asks for no size of its own.
class FlexibleGridLayout final : public Widget {
public:
    enum class Alignment { Horizontal, Vertical };
    /// The first three fit the cells into the rectangle; the others keep `cellSize`.
    enum class FitType { Uniform, Width, Height, FixedRows, FixedColumns, FixedBoth };

    struct Settings {
        Alignment alignment = Alignment::Horizontal;
        FitType fitType = FitType::Uniform;
        int columns = 0;
        int rows = 0;
        Vec2 spacing{};
        Vec2 cellSize{};
        /// One of `At`.
        Vec2 childAlignment = At::TOP_LEFT;
        /// Moves an incomplete last line over by half a cell.
        bool nudgeLastItemsOver = false;
        bool squareCells = false;
    };

    explicit FlexibleGridLayout(Settings settings) : _grid(settings) {}

private:
    Vec2 MeasureContent(float /*maxWidth*/) override { return {}; }
    void ArrangeChildren() override;
    void CountLines(int children);
    void FitCells();
    Vec2 Aligned(Vec2 corner) const;

    Settings _grid;
};

}  // namespace soulstride
