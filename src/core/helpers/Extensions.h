#pragma once

#include <algorithm>
#include <cmath>
#include <ranges>
#include <string>

#include "core/numbers/LargeNumber.h"
#include "engine/data/Enums.h"
#include "engine/graphics/Color.h"
#include "engine/scene/RandomSource.h"
#include "platform/Geometry.h"

namespace soulstride {

class Modifier;
enum class EquipmentStats;

/// Small operations on values that all features share.
namespace Extensions {

/// How every amount is shown: "999", "12.35 K", "1.2e4". `wholeNumbers` matters below 1000, `maxDecimalPlaces` above.
std::string ToStringFormatted(LargeNumber num, bool wholeNumbers = true, int maxDecimalPlaces = 2);

/// value × (1 + percentage × the lifetime soul stones).
LargeNumber ScaleWithSoulStones(LargeNumber value, float percentage);
/// Through the flat modifier, then through the percent modifier.
LargeNumber Modify(LargeNumber num, const Modifier& flat, const Modifier& percent);
LargeNumber Clamp(LargeNumber value, LargeNumber min, LargeNumber max);
/// One draw; a draw of 0 gives `max`.
LargeNumber RandomRange(LargeNumber min, LargeNumber max);

std::string GetQualifiedStatName(EquipmentStats stat);
std::string GetQualifiedStatValue(LargeNumber value, EquipmentStats stat);
std::string GetStatSuffix(EquipmentStats stat);

/// A uniform pick; the element type's default from an empty sequence.
template <std::ranges::sized_range Sequence>
std::ranges::range_value_t<Sequence> RandomElement(const Sequence& sequence) {
    if (std::ranges::empty(sequence)) {
        return {};
    }
    return *std::ranges::next(std::ranges::begin(sequence),
                              Dice().Range(0, static_cast<int>(std::ranges::size(sequence))));
}

template <class E>
std::vector<E> GetAllEnumValues() {
    return EnumValues<E>();
}

template <class E>
E GetRandomEnumValue() {
    return RandomElement(EnumValues<E>());
}

/// The next member, wrapping from the last to the first.
template <class E>
E Next(E value) {
    const std::vector<E> values = EnumValues<E>();
    const auto next = std::ranges::upper_bound(values, value);
    return next == values.end() ? values.front() : *next;
}

/// The hue in degrees; the others from 0 to 1.
struct HSV {
    float hue, saturation, value;
};
HSV ToHSV(Color color);
/// Opaque.
Color ToColor(HSV hsv);

inline bool Approx(float a, float b, float threshold) {
    return std::abs(a - b) <= threshold;
}

inline Vec2 WithX(Vec2 vector, float x) {
    return {x, vector.y};
}

inline Vec2 WithY(Vec2 vector, float y) {
    return {vector.x, y};
}

}  // namespace Extensions

}  // namespace soulstride
