#pragma once

#include <string>

#include "engine/data/TimeValues.h"

namespace soulstride {

/// "02:30", or "01:30:00" from an hour on. The hours go on past 24, so that a long wait doesn't look like a short one.
std::string CountdownText(TimeSpan remaining);

}  // namespace soulstride
