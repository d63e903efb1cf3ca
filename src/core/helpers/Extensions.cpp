/*
 * Turns large numbers into short texts, clamps and draws them, and converts colors to hue,
 * saturation and value and back.
 */
#include "core/helpers/Extensions.h"

#include <fmt/format.h>

#include <array>

#include "core/settings/PlayerPreferences.h"
#include "engine/text/NumberFormat.h"

namespace soulstride {

namespace {

/// For each power of a thousand; the last stands for all that follow.
constexpr std::array SUFFIXES = {"K",  "M",  "B",  "T",  "Qu", "Qi", "Sx", "Sp", "Oc", "No", "De",
                                 "Un", "Dd", "Td", "Qt", "Qd", "Sd", "St", "Od", "Nd", "Vi", "XXX"};

}  // namespace

std::string Extensions::ToStringFormatted(LargeNumber num, bool wholeNumbers, int maxDecimalPlaces) {
    const std::int64_t exponent = num.Exponent();
    if (exponent < 3) {
        return num.ToFixed(wholeNumbers ? 0 : 2);
    }
    if (PlayerPreferences::Instance()->ScientificNotation()) {
        return fmt::format("{}e{}", FormatNumber(num.Mantissa(), "#.0"), exponent);
    }
    constexpr double SHIFTS[] = {1, 10, 100};
    const char* pattern = maxDecimalPlaces == 0 ? "#" : maxDecimalPlaces == 1 ? "#.#" : "#.##";
    // 12345 has exponent 4: 4 / 3 = 1 picks "K", and 4 % 3 = 1 shifts the mantissa 1.2345 to
    // 12.345. From exponent 66 on, the index stays at the last suffix.
    const auto suffix = std::min(static_cast<std::size_t>(exponent / 3), SUFFIXES.size()) - 1;
    return fmt::format("{} {}", FormatNumber(num.Mantissa() * SHIFTS[exponent % 3], pattern), SUFFIXES[suffix]);
}

LargeNumber Extensions::Clamp(LargeNumber value, LargeNumber min, LargeNumber max) {
    return value < min ? min : value > max ? max : value;
}

LargeNumber Extensions::RandomRange(LargeNumber min, LargeNumber max) {
    const double draw = Dice().Value();
    return min * draw + max * (1 - draw);
}

Extensions::HSV Extensions::ToHSV(Color color) {
    const auto [r, g, b, alpha] = color;
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // A grey has no hue, and leaving here also avoids dividing by a chroma or, for black, a value
    // of 0.
    if (chroma == 0) {
        return {0, 0, value};
    }
    const float sector = value == r ? (g - b) / chroma : value == g ? (b - r) / chroma + 2 : (r - g) / chroma + 4;
    // Adding 6 keeps the sector from being negative: magenta (1, 0, 1) gives -1, which becomes 5
    // and so 300 degrees.
    return {60 * std::fmod(sector + 6, 6.0f), chroma / value, value};
}

Color Extensions::ToColor(HSV hsv) {
    // Each channel is the same curve over the six sectors, shifted by its offset. For hue 120 at
    // full saturation and value, red gets sector 1 and blue 3, which both give 0, while green gets
    // 5, which clamps to 0 and gives 1.
    const auto channel = [hsv](float offset) {
        const float sector = std::fmod(offset + hsv.hue / 60, 6.0f);
        return hsv.value * (1 - hsv.saturation * std::clamp(std::min(sector, 4 - sector), 0.0f, 1.0f));
    };
    return {channel(5), channel(3), channel(1)};
}

}  // namespace soulstride
