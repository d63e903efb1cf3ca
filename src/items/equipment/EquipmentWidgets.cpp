/*
 * Turns pieces, rarities and stats into the widgets, texts and icon paths that the equipment
 * screens share. The builders append to the parent they are given and keep no state, and some
 * return what they built so that the caller can finish it. WornByRarity reads the player's
 * equipment afresh on each call.
 */
#include "items/equipment/EquipmentWidgets.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/data/Enums.h"
#include "items/equipment/EquipmentIconManager.h"
#include "items/equipment/RarityIndicator.h"
#include "run/hero/Player.h"

namespace soulstride::EquipmentWidgets {

std::vector<std::shared_ptr<Equipment>> WornByRarity() {
    const auto worn = std::views::values(Player::Instance()->equipments);
    // A list of its own, so sorting leaves the player's map as it is; the pieces themselves are
    // shared.
    std::vector<std::shared_ptr<Equipment>> pieces(worn.begin(), worn.end());
    // Must be stable for equal rarities to keep the map's order: THREE, FIVE, THREE becomes FIVE
    // and then both THREEs as they were.
    std::ranges::stable_sort(pieces, std::greater{}, [](const auto& piece) { return piece->rarity; });
    return pieces;
}

void AddSocket(Widget& parent, const Equipment& piece, float side) {
    RarityIndicator& socket = parent.Add<RarityIndicator>("Rarity");
    socket.UpdateUI(piece.rarity);
    Kit::Icon(socket.Size(side, side), EquipmentIconManager::GetIcon(piece.equipmentType), side * 0.76f);
}

void AddStars(Widget& parent, RarityStars rarity, float side) {
    Widget& stars = Kit::Across(parent, 0, "Stars").Gather(At::LEFT);
    // The enum starts at 0, hence the "<=": ONE gives one star and NINE gives nine.
    for (int star = 0; star <= static_cast<int>(rarity); ++star) {
        Kit::Icon(stars, "icons/ui/star", side);
    }
}

Kit::LabeledBar AddDurabilityBar(Widget& parent, const Equipment& piece) {
    // Cast before dividing, or whole-number division would give 0 for every piece below its
    // maximum.
    const float left = static_cast<float>(piece.durability.current) / static_cast<float>(piece.durability.max);
    // The limits belong to the lower colour: 50 of 100 is already GOLD, and 25 of 100 is HEALTH.
    const Kit::Fill fill = left > 0.5f ? Kit::Fill::EXPERIENCE : left > 0.25f ? Kit::Fill::GOLD : Kit::Fill::HEALTH;
    const Kit::LabeledBar bar = Kit::Bar(parent, "Durability", fill);
    bar.bar->SetValue(left);
    return bar;
}

Widget& AddNothingWornHint(Widget& parent) {
    Widget& hint = Kit::Down(parent, 16, "NothingWorn").Gather(At::CENTER).Padding(60, 20).Grow();
    Kit::DiscIcon(hint, "icons/menu/equipment", 120);
    Kit::Caption(hint, "Equipment/NothingWorn", Theme::BODY.Sized(26)).Align(At::CENTER);
    return hint;
}

std::string TypeName(EquipmentType type) {
    return Localize("EquipmentType/" + std::string(EnumName(type)));
}

Sprite StatIcon(EquipmentStats stat) {
    // Indexed by the enum's value, so the order must match EquipmentStats and a new stat needs an
    // entry here: CRIT_CHANCE_PERCENT is 9 and finds the second "crit".
    constexpr std::array ICONS{"cps",        "health", "damage", "coin_value", "cps",   "health", "damage",
                               "coin_value", "crit",   "crit",   "souls",      "souls", "block",  "block"};
    return std::string("icons/stats/") + ICONS[static_cast<int>(stat)];
}

}  // namespace soulstride::EquipmentWidgets
