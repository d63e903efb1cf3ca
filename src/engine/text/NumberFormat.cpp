/*
 * Formats a number in decimal places given by a pattern. ParsePattern reads the places,
 * RoundedDigits turns the value into one whole number that includes the decimals, and FormatNumber
 * splits that again. Under "0.##", 3.14159 gives the digits "314", then "3" and "14".
 */
#include "engine/text/NumberFormat.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace soulstride {
namespace {

/// Digits past these are binary noise: the double nearest to 1.005 lies below it, and must still round up.
constexpr int SIGNIFICANT_DIGITS = 15;

struct Places {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

Places ParsePattern(std::string_view pattern) {
    if (pattern.starts_with('F') || pattern.starts_with('N')) {
        // from_chars leaves this at 2 if no number follows the letter, or one too large for the
        // type.
        std::uint8_t decimals = 2;
        std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), decimals);
        return {1, decimals, decimals, pattern.front() == 'N'};
    }
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    // A pattern without a point would start one past its end, where substr throws; the minimum
    // keeps the start in range and gives an empty part.
    const std::string_view decimals = pattern.substr(std::min(whole.size() + 1, pattern.size()));
    const auto zeros = [](std::string_view part) { return static_cast<int>(std::ranges::count(part, '0')); };
    return {zeros(whole), zeros(decimals), static_cast<int>(decimals.size()), false};
}

/// The digits of magnitude × 10^decimals, rounded to a whole number; none for zero.
std::string RoundedDigits(double magnitude, int decimals) {
    const std::string text = fmt::format("{:.{}e}", magnitude, SIGNIFICANT_DIGITS - 1);
    const std::size_t mark = text.find('e');
    // For 1.005 and two decimals the exponent is 0, so 0 + 1 + 2 = 3 digits are kept.
    const int kept = std::stoi(text.substr(mark + 1)) + 1 + decimals;
    if (kept < 0 || magnitude == 0) {
        return {};
    }
    std::string digits = text.front() + text.substr(2, mark - 2);
    if (kept >= SIGNIFICANT_DIGITS) {
        return digits.append(kept - SIGNIFICANT_DIGITS, '0');
    }
    // One digit more than kept is read: 1005 gives (1005 + 5) / 10 = 101, which becomes 1.01.
    const std::int64_t rounded = (std::stoll(digits.substr(0, kept + 1)) + 5) / 10;
    return rounded == 0 ? std::string() : std::to_string(rounded);
}

void GroupThousands(std::string& whole) {
    for (std::size_t end = whole.size(); end > 3; end -= 3) {
        whole.insert(end - 3, 1, ',');
    }
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    }
    const Places places = ParsePattern(pattern);
    const std::string digits = RoundedDigits(std::abs(value), places.maxDecimals);
    // Zeros on the left secure the places: 0.05 under "F2" has the digits "5", padded to "005" and
    // split into "0" and "05".
    const std::string padded = fmt::format("{:0>{}}", digits, places.minWhole + places.maxDecimals);
    std::string whole = padded.substr(0, padded.size() - places.maxDecimals);
    std::string decimals = padded.substr(whole.size());
    // If all decimals are zeros, npos + 1 wraps to 0 and the minimum decides.
    decimals.resize(std::max<std::size_t>(decimals.find_last_not_of('0') + 1, places.minDecimals));
    if (places.grouped) {
        GroupThousands(whole);
    }
    return fmt::format("{}{}{}{}", value < 0 && !digits.empty() ? "-" : "", whole, decimals.empty() ? "" : ".",
                       decimals);
}

}  // namespace soulstride
