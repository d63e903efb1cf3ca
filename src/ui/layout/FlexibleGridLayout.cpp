/*
 * Places children in a grid in three steps: count the lines, size the cells, then turn each
 * child's index into a corner that is aligned within the rectangle. The steps share `_grid` and
 * overwrite its counts and cell size, so their order matters and results carry over to the next
 * layout.
 */
#include "ui/layout/FlexibleGridLayout.h"

#include <algorithm>
#include <cmath>

namespace soulstride {

namespace {

// Division rounded up: 7 children in lines of 3 give (7 + 2) / 3 = 3. A length of 0 gives 0, at
// which `ArrangeChildren` stops before dividing by it.
int LinesFor(int children, int lineLength) {
    return lineLength > 0 ? (children + lineLength - 1) / lineLength : 0;
}

}  // namespace

void FlexibleGridLayout::ArrangeChildren() {
    CountLines(static_cast<int>(GetObject().Children().size()));
    if (_grid.columns <= 0 || _grid.rows <= 0) {
        return;
    }
    FitCells();
    const std::vector<Widget*> children = FlowChildren();
    const int count = static_cast<int>(children.size());
    const int lineLength = _grid.alignment == Alignment::Horizontal ? _grid.columns : _grid.rows;
    const Vec2 inset{GetPadding().left, GetPadding().top};
    for (int i = 0; i < count; ++i) {
        Vec2 corner = inset + (_grid.spacing + _grid.cellSize) * Vec2(i % lineLength, i / lineLength);
        if (_grid.nudgeLastItemsOver && i / lineLength == count / lineLength) {
            corner.x += (_grid.cellSize.x + inset.x) / 2;
        }
        children[i]->Arrange({Aligned(corner), _grid.cellSize});
    }
}

void FlexibleGridLayout::CountLines(int children) {
    using enum FitType;
    const FitType fit = _grid.fitType;
    // Relies on the fitting types coming first in the enum. For `Uniform`, 5 children start as 3 ×
    // 3, then shrink to 2 rows of 3 columns.
    if (fit <= Height) {
        _grid.rows = _grid.columns = static_cast<int>(std::ceil(std::sqrt(children)));
    }
    if (fit == Uniform || fit == Width || fit == FixedColumns) {
        _grid.rows = LinesFor(children, _grid.columns);
    }
    if (fit == Uniform || fit == Height || fit == FixedRows) {
        _grid.columns = LinesFor(children, _grid.rows);
    }
}

void FlexibleGridLayout::FitCells() {
    if (_grid.fitType <= FitType::Height) {
        const Vec2 lines(_grid.columns, _grid.rows);
        Vec2 fitted = (Bounds().size - GetPadding().Total() - _grid.spacing * (lines - 1.0f)) / lines;
        if (_grid.alignment == Alignment::Vertical) {
            std::swap(fitted.x, fitted.y);
        }
        // A side with no room left keeps its previous size instead of turning zero or negative.
        _grid.cellSize = {fitted.x > 0 ? fitted.x : _grid.cellSize.x, fitted.y > 0 ? fitted.y : _grid.cellSize.y};
    }
    if (_grid.squareCells) {
        _grid.cellSize = Vec2{std::min(_grid.cellSize.x, _grid.cellSize.y)};
    }
}

Vec2 FlexibleGridLayout::Aligned(Vec2 corner) const {
    const Vec2 inset{GetPadding().left, GetPadding().top};
    const Vec2 taken = (_grid.spacing + _grid.cellSize + inset) * Vec2(_grid.columns, _grid.rows);
    // Without padding, 3 columns of 100 spaced by 10 take 330; in a width of 500 the shift is (500
    // + 10 - 330) / 2 = 90, which leaves 90 on both sides.
    const Vec2 centered = corner + (Bounds().size + _grid.spacing + inset * 2.0f - taken) / 2.0f;
    const Vec2 mirrored = Bounds().size - corner - _grid.cellSize;
    for (const int axis : {0, 1}) {
        const float at = _grid.childAlignment[axis];
        corner[axis] = at == 0 ? corner[axis] : at == 1 ? mirrored[axis] : centered[axis];
    }
    return corner;
}

}  // namespace soulstride
