#pragma once

namespace soulstride {

/// The value is the rarity index, and is saved.
enum class RarityStars { ONE, TWO, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE };

}  // namespace soulstride
