#include "items/equipment/RarityIndicator.h"

#include <algorithm>
#include <array>

#include "ui/kit/Theme.h"

namespace soulstride {

namespace {

/// Two stars to a colour; the ninth shares the last.
int Tier(RarityStars rarity) {
    return std::min(static_cast<int>(rarity) / 2, 3);
}

}  // namespace

void RarityIndicator::UpdateUI(RarityStars rarity) {
    constexpr std::array SOCKETS{"grey", "green", "blue", "purple"};
    sprite = std::string("ui/rarity/") + SOCKETS[Tier(rarity)];
}

Color RarityIndicator::TextColor(RarityStars rarity) {
    constexpr std::array COLORS{Theme::CREAM, Theme::GREEN, Theme::BLUE, Theme::VIOLET};
    return COLORS[Tier(rarity)];
}

}  // namespace soulstride
