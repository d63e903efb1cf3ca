/*
 * Packs sprites into one bitmap and records where each landed. Pack asks SmallestLayout for the
 * cells, which has TryLayout run stb_rect_pack at one width after another and keeps the smallest
 * result. Only then are pixels copied, and it throws if no width can hold all the sprites.
 */
#include "Atlas.h"

#include <fmt/core.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace soulstride {
namespace {

constexpr int MAX_SIDE = 4096;
constexpr int WIDTH_STEP = 32;
/// Edge pixels are repeated this often, so that filtering never reaches a neighbour and tiles join without seams.
constexpr int BORDER = 2;

// The cells include the border and stand in the order of the sprites, which Pack relies on to
// match them by index.
struct Layout {
    std::vector<stbrp_rect> cells;
    int width = 0;
    int height = 0;
};

std::optional<Layout> TryLayout(const std::vector<Sprite>& sprites, int width) {
    Layout layout;
    for (const Sprite& sprite : sprites) {
        stbrp_rect& cell = layout.cells.emplace_back();
        cell.w = sprite.bitmap.width + 2 * BORDER;
        cell.h = sprite.bitmap.height + 2 * BORDER;
    }
    // With one node for each pixel of width, stb_rect_pack needn't round the cells' widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, MAX_SIDE, nodes.data(), width);
    if (!stbrp_pack_rects(&context, layout.cells.data(), static_cast<int>(layout.cells.size()))) {
        return std::nullopt;
    }
    for (const stbrp_rect& cell : layout.cells) {
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
    }
    return layout.height <= MAX_SIDE ? std::optional(layout) : std::nullopt;
}

Layout SmallestLayout(const std::vector<Sprite>& sprites) {
    std::optional<Layout> best;
    for (int width = WIDTH_STEP; width <= MAX_SIDE; width += WIDTH_STEP) {
        const std::optional<Layout> layout = TryLayout(sprites, width);
        // Compares the extent really used, not the width tried, and keeps the narrower try on a
        // tie. The largest area, 4096 * 4096, still fits an int.
        if (layout && (!best || layout->width * layout->height < best->width * best->height)) {
            best = layout;
        }
    }
    if (!best) {
        throw std::runtime_error(
            fmt::format("the sprites don't fit into {0} x {0} pixels; lower data-scale or split the file", MAX_SIDE));
    }
    return *best;
}

}  // namespace

Atlas Atlas::Pack(const std::vector<Sprite>& sprites) {
    const Layout layout = SmallestLayout(sprites);
    Atlas atlas{Bitmap(layout.width, layout.height), {}};
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Bitmap& source = sprites[i].bitmap;
        // Leaves the border out: a 10 x 6 sprite in a 14 x 10 cell at (0, 0) gets the rectangle at
        // (2, 2), still 10 x 6.
        const PixelRect rect{layout.cells[i].x + BORDER, layout.cells[i].y + BORDER, source.width, source.height};
        atlas.bitmap.PasteExtruded(source, rect.x, rect.y, BORDER);
        atlas.rects.push_back(rect);
    }
    return atlas;
}

}  // namespace soulstride
