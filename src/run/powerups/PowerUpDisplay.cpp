/*
 * Keeps one chip per active kind, made on the first update and rewritten on later ones. The whole
 * column is switched off when the last chip goes.
 */
#include "run/powerups/PowerUpDisplay.h"

#include <fmt/format.h>

#include "engine/data/Enums.h"
#include "engine/effects/Effect.h"
#include "engine/text/NumberFormat.h"
#include "items/inventory/HudChip.h"
#include "run/powerups/PowerUpController.h"

namespace soulstride {

void PowerUpDisplay::UpdateUI(const PowerUpData& powerUp) {
    const PowerUpType type = powerUp.powerUpType;
    Kit::IconAmount& line = _texts[type];
    // The lookup above adds an empty entry for a new kind, so a missing group means that its chip
    // is still to be built.
    if (!line.group) {
        GetObject().SetActive(true);
        line = AddHudChip(*GetObject().Get<Widget>(), std::string(EnumName(type)), PowerUpIcon(type));
        PlayEffect("items/chip_in", line.group->GetObject());
    }
    line.amount->SetText(
        fmt::format("{} {}s", PowerUpLabel(type, powerUp.value), FormatNumber(powerUp.remainingTime, "#")));
}

void PowerUpDisplay::Remove(const PowerUpData& powerUp) {
    // A kind without a chip yields an empty node, and nothing is destroyed.
    if (const auto line = _texts.extract(powerUp.powerUpType)) {
        line.mapped().group->GetObject().Destroy();
    }
    GetObject().SetActive(!_texts.empty());
}

}  // namespace soulstride
