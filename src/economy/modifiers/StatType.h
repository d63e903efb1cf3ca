#pragma once

namespace soulstride {

/// How a contribution applies to a value.
enum class StatType { PERCENT, FLAT };

}  // namespace soulstride
