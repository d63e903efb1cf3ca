#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/Geometry.h"

namespace soulstride {

enum class Typeface { BODY, BOLD, HEADING };

/// One letter's coverage.
struct GlyphImage {
    int width = 0;
    int height = 0;
    /// Of its top left corner from the letter's place at the top of its line, in pixels.
    Vec2 offset{};
    std::vector<std::uint8_t> alpha;
};

/// Measures and rasterises letters. Needs no display.
class Fonts final {
public:
    /// A line's height, as a share of the font size.
    static constexpr float LINE_HEIGHT = 1.2f;

    explicit Fonts(const std::filesystem::path& folder);
    ~Fonts();

    bool IsComplete() const;
    /// How far the letter moves the pen, as a share of the font size.
    float Advance(Typeface typeface, char32_t code);
    /// With `outline` above 0, the rim of that many pixels around the letter.
    GlyphImage Rasterize(Typeface typeface, char32_t code, int pixelSize, int outline);

private:
    struct Faces;
    std::unique_ptr<Faces> _faces;
};

}  // namespace soulstride
