#pragma once

// Integer arithmetic that stops at the ends of the range instead of wrapping round.

#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace soulstride {

/// Drops any fraction and clamps to the range of `Integer`. Not-a-number gives 0.
template <class Integer, class Number>
constexpr Integer SaturatingCast(Number value) {
    constexpr Integer LOWEST = std::numeric_limits<Integer>::min();
    constexpr Integer HIGHEST = std::numeric_limits<Integer>::max();
    if constexpr (std::is_integral_v<Number>) {
        return std::cmp_less(value, LOWEST)       ? LOWEST
               : std::cmp_greater(value, HIGHEST) ? HIGHEST
                                                  : static_cast<Integer>(value);
    } else {
        if (value >= static_cast<Number>(HIGHEST)) {
            return HIGHEST;
        }
        if (value <= static_cast<Number>(LOWEST)) {
            return LOWEST;
        }
        return value == value ? static_cast<Integer>(value) : 0;
    }
}

template <class Number>
constexpr int SaturatingInt(Number value) {
    return SaturatingCast<int>(value);
}

constexpr int SaturatingAdd(int a, int b) {
    return SaturatingInt(std::int64_t{a} + b);
}

}  // namespace soulstride
