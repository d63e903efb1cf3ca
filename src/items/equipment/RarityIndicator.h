#pragma once

#include "engine/widgets/Image.h"
#include "items/equipment/RarityStars.h"

namespace soulstride {

/// A square socket in the colour of a rarity (grey, green, blue or purple), to put an icon on. Give it a size.
class RarityIndicator final : public Image {
public:
    void UpdateUI(RarityStars rarity);

    /// The same colour, light enough for a text.
    static Color TextColor(RarityStars rarity);
};

}  // namespace soulstride
