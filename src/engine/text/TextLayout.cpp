/*
 * Breaks a text into lines and places its letters. Decode yields code points, each gets an advance
 * scaled to the font size, and LineLength tells where the next line ends. An empty text has no
 * lines and no size.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <bit>
#include <span>

namespace soulstride {

namespace {

/// Widths are sums of floats; a text must fit again into the width that it measured.
constexpr float WIDTH_SLACK = 0.01f;

std::u32string Decode(std::string_view utf8) {
    std::u32string codes;
    for (const unsigned char byte : utf8) {
        // One leading one marks a continuation byte, which adds six bits; other bytes start a new
        // code. For "é", 0xc3 gives 3 and 0xa9 makes it 3 << 6 | 0x29 = 0xe9.
        const int ones = std::countl_one(byte);
        if (ones == 1 && !codes.empty()) {
            codes.back() = codes.back() << 6 | (byte & 0x3f);
        } else {
            codes.push_back(byte & (0x7f >> ones));
        }
    }
    return codes;
}

/// How many of the codes go on the next line. A word that is too long for any line stays whole.
std::size_t LineLength(std::u32string_view codes, std::span<const float> advances, float maxWidth) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == U'\n') {
            return i + 1;
        }
        width += advances[i];
        // A blank may hang over the edge, since it isn't seen.
        if (codes[i] != U' ' && width > maxWidth + WIDTH_SLACK && lastBreak > 0) {
            return lastBreak;
        }
        // A hyphen permits a break only after a character beyond the digits, so "-5" and "3-4"
        // stay together.
        if (codes[i] == U' ' || (codes[i] == U'-' && i > 0 && codes[i - 1] > U'9')) {
            lastBreak = i + 1;
        }
    }
    return codes.size();
}

}  // namespace

TextLayout::TextLayout(std::string_view utf8, Typeface typeface, float sizeOfFont, float maxWidth, float alignment)
    : fontSize(sizeOfFont) {
    const std::u32string codes = Decode(utf8);
    std::vector<float> advances;
    for (const char32_t code : codes) {
        advances.push_back(TheFonts().Advance(typeface, code) * fontSize);
    }
    for (std::size_t begin = 0; begin < codes.size(); size.y += fontSize * Fonts::LINE_HEIGHT) {
        const std::size_t end =
            begin + LineLength(std::u32string_view(codes).substr(begin), std::span(advances).subspan(begin), maxWidth);
        const std::size_t firstLetter = letters.size();
        float width = 0;
        for (float pen = 0; begin < end; pen += advances[begin++]) {
            if (codes[begin] > U' ') {
                letters.push_back({codes[begin], {pen, size.y}});
                // Taken at visible letters only, so trailing blanks don't affect alignment.
                width = pen + advances[begin];
            }
        }
        for (Letter& letter : std::span(letters).subspan(firstLetter)) {
            letter.position.x -= width * alignment;
        }
        size.x = std::max(size.x, width);
    }
    for (Letter& letter : letters) {
        // The widest line is known only now. Centred lines of 100 and 60 were moved by -50 and
        // -30; adding 50 starts them at 0 and 20.
        letter.position.x += size.x * alignment;
    }
}

}  // namespace soulstride
