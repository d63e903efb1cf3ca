#pragma once

namespace soulstride {

/// What a purchase can be paid in. Souls are never spent.
enum class Currency { COINS, SOUL_STONES };

}  // namespace soulstride
