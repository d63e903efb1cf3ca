/*
 * Fills, copies and measures grids of straight-alpha pixels stored row after row. Clear pixels
 * beside ink take on its colour and pasted pictures get their edges repeated, so that a filter
 * reading slightly too far still finds a fitting colour. Coverage is judged with the same reach of
 * one pixel, and Runs picks a picture's squares by it and joins neighbours.
 */
#include "Bitmap.h"

#include <algorithm>

namespace soulstride {
namespace {

/// A transparent pixel with the colour of the ink in the 3 × 3 pixels around (x, y).
Pixel ColorAround(const Bitmap& bitmap, int x, int y) {
    int red = 0, green = 0, blue = 0, weight = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
            const Pixel& pixel = bitmap.At(column, row);
            red += pixel.red * pixel.alpha;
            green += pixel.green * pixel.alpha;
            blue += pixel.blue * pixel.alpha;
            weight += pixel.alpha;
        }
    }
    const auto mean = [weight](int sum) { return static_cast<std::uint8_t>(sum / weight); };
    // Alpha is the weight, so stronger ink counts for more: red 200 at alpha 255 and red 100 at
    // alpha 51 give 56100 / 306 = 183. With no ink around, the weight is 0 and the mean, which
    // divides by it, must not be called.
    return weight == 0 ? Pixel{} : Pixel{mean(red), mean(green), mean(blue), 0};
}

/// The pixels around the area count too: filtering blends them in.
Coverage CoverageOf(const Bitmap& bitmap, const PixelRect& area) {
    bool hasInk = false, isOpaque = true;
    for (int y = area.y - 1; y < area.y + area.height + 1; ++y) {
        for (int x = area.x - 1; x < area.x + area.width + 1; ++x) {
            // Past the edge the atlas repeats the edge pixels.
            const std::uint8_t alpha =
                bitmap.At(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1)).alpha;
            hasInk = hasInk || alpha != 0;
            isOpaque = isOpaque && alpha == 255;
        }
    }
    return isOpaque ? Coverage::OPAQUE : hasInk ? Coverage::PARTLY : Coverage::EMPTY;
}

}  // namespace

void Bitmap::BleedColor() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).alpha == 0) {
                // Filling in place works because a filled pixel keeps alpha 0 and so weighs
                // nothing for its neighbours. Colour spreads just one pixel from the ink, whatever
                // the scan order.
                At(x, y) = ColorAround(*this, x, y);
            }
        }
    }
}

void Bitmap::PasteExtruded(const Bitmap& source, int left, int top, int border) {
    // Nothing is clipped: the target needs `border` spare pixels on all four sides of the copy.
    for (int y = -border; y < source.height + border; ++y) {
        for (int x = -border; x < source.width + border; ++x) {
            At(left + x, top + y) = source.At(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1));
        }
    }
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel.alpha == 255; });
}

std::vector<PixelRect> Bitmap::Runs(int side, Coverage coverage) const {
    std::vector<PixelRect> runs;
    for (int y = 0; y < height; y += side) {
        for (int x = 0; x < width; x += side) {
            // Squares at the right and bottom are cut to fit: a width of 100 with side 48 gives
            // 48, 48 and 4.
            const PixelRect square{x, y, std::min(side, width - x), std::min(side, height - y)};
            if (CoverageOf(*this, square) != coverage) {
                continue;
            }
            // Without the test of y, a square could join a run that ended at the same x in a row
            // above.
            if (!runs.empty() && runs.back().y == y && runs.back().x + runs.back().width == x) {
                runs.back().width += square.width;
            } else {
                runs.push_back(square);
            }
        }
    }
    return runs;
}

}  // namespace soulstride
