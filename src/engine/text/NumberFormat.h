#pragma once

#include <string>
#include <string_view>

namespace soulstride {

/// Formats a number with a point as the separator, rounding halves away from zero. The pattern is either
/// - "F" and a count of decimals ("F0", "F2"), or "N" for the same with commas between the thousands; or
/// - places around an optional point, where "0" is always shown and "#" only when it is significant ("00", "0.##").
///   Whole digits are never cut off, and a bare point is dropped.
///
/// A value that rounds to zero has no sign, and under a pattern without any "0" it gives the empty text.
std::string FormatNumber(double value, std::string_view pattern);

}  // namespace soulstride
