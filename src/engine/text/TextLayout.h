#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Color.h"
#include "platform/Fonts.h"

namespace soulstride {

struct TextStyle {
    Typeface typeface = Typeface::BODY;
    /// Canvas pixels.
    float size = 24;
    Color color{};
    /// A rim around the letters, unless it is transparent.
    Color outline = TRANSPARENT;

    constexpr TextStyle Sized(float newSize) const { return {typeface, newSize, color, outline}; }
    constexpr TextStyle Colored(Color newColor) const { return {typeface, size, newColor, outline}; }
};

/// A text broken into lines, with a place for every letter. Lengths are canvas pixels from its top left corner.
struct TextLayout {
    struct Letter {
        char32_t code;
        /// Where the letter's line begins it, at the top of that line.
        Vec2 position;
    };

    /// Breaks at blanks and line feeds to stay within `maxWidth`, where it can. `alignment` runs from 0 (left) to 1.
    TextLayout(std::string_view utf8, Typeface typeface, float fontSize, float maxWidth, float alignment);

    std::vector<Letter> letters;
    Vec2 size{};
    float fontSize;
};

Fonts& TheFonts();

}  // namespace soulstride
