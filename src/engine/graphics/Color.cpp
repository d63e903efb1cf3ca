/*
 * Turns colours into their data text and back; `ToText` always writes the alpha, which `FromText`
 * accepts as optional.
 */
#include "engine/graphics/Color.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace soulstride {

std::optional<Color> Color::FromText(std::string_view text) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The number must end where the text does, so "#12345g" fails; "#ff000080" gives red with an
    // alpha of 128/255.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(&text[1], end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

std::string Color::ToText() const {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace soulstride
