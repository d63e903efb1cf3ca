/*
 * Holds a colour as four floats; its operations return new colours and don't clamp, so a result
 * may leave 0 to 1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace soulstride {

/// Channels from 0 to 1. In data: "#rrggbb" or "#rrggbbaa".
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Reads the lowest 24 bits and ignores higher ones: 0xff8000 gives 1, 128/255 and 0.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }
    static std::optional<Color> FromText(std::string_view text);
    std::string ToText() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Multiplies the alpha it has, where `WithAlpha` replaces it: 0.5 faded by 0.5 is 0.25.
    constexpr Color Faded(float factor) const { return {r, g, b, a * factor}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{};
inline constexpr Color TRANSPARENT{0, 0, 0, 0};

}  // namespace soulstride
