/*
 * Formats a countdown, taking the hours from the total ticks: 25 hours and 3 minutes give
 * "25:03:00".
 */
#include "ui/hud/CountdownText.h"

#include <fmt/format.h>

namespace soulstride {

std::string CountdownText(TimeSpan remaining) {
    const std::int64_t hours = remaining.Ticks() / TimeSpan::TICKS_PER_HOUR;
    return fmt::format("{}{:02}:{:02}", hours > 0 ? fmt::format("{:02}:", hours) : "", remaining.Minutes(),
                       remaining.Seconds());
}

}  // namespace soulstride
