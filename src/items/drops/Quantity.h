#pragma once

namespace soulstride {

/// The tier of a drop of coins or souls.
enum class Quantity { NONE, NORMAL, EXTRA, ULTRA };

}  // namespace soulstride
