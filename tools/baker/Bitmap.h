#pragma once

#include <cstdint>
#include <vector>

namespace soulstride {

/// Straight, not premultiplied, alpha.
struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// How much of an area is ink.
enum class Coverage { EMPTY, PARTLY, OPAQUE };

struct Bitmap {
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    /// Gives the transparent pixels next to ink its colour, or linear filtering would mix in a dark fringe.
    void BleedColor();
    /// Copies `source` to (left, top) and repeats its edge pixels `border` times around it.
    void PasteExtruded(const Bitmap& source, int left, int top, int border);
    bool IsOpaque() const;
    /// Rectangles that together cover all the squares with that side and that coverage, counting the pixels around
    /// each: each a run of squares in a row.
    std::vector<PixelRect> Runs(int side, Coverage coverage) const;

    int width;
    int height;
    std::vector<Pixel> pixels;
};

}  // namespace soulstride
