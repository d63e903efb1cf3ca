/*
 * Fills a card widget either with the details of one piece or with a dimmed placeholder for a slot
 * that has none. Both public entry points clear the card and set its background first, so one
 * widget can be refilled and can switch between the two looks. The heading, stat and condition
 * helpers append their rows in call order, which is also the order from top to bottom.
 */
#include "items/equipment/EquipmentCard.h"

#include <fmt/format.h>

#include "core/helpers/Extensions.h"
#include "core/numbers/Saturating.h"
#include "items/equipment/EquipmentIconManager.h"
#include "items/equipment/EquipmentWidgets.h"
#include "items/equipment/RarityIndicator.h"
#include "items/eternal/EternalArmorController.h"

namespace soulstride {

namespace {

constexpr Insets PADDING{16, 14, 16, 14};

// The icon is added even when the values are equal, then with an empty sprite, so a tie still
// takes up the arrow's place in the row.
void AddVerdict(Widget& row, LargeNumber own, LargeNumber rival) {
    Image& arrow = Kit::Icon(row, {}, 26);
    if (own != rival) {
        arrow.sprite = own > rival ? "icons/ui/arrow_up" : "icons/ui/arrow_down";
        arrow.color = own > rival ? Theme::GREEN : Theme::RED;
    }
}

}  // namespace

void EquipmentCard::UpdateUI(const Equipment& piece, const Equipment* rival) {
    Clear();
    sprite = "ui/kit/row";
    Column(3).Gather(At::TOP).Padding(PADDING);
    AddHeading(piece);
    AddStats(piece, rival);
    Kit::Spacer(*this);
    AddCondition(piece);
}

void EquipmentCard::ShowEmptySlot(EquipmentType slot) {
    Clear();
    sprite = "ui/kit/inset";
    Column(4).Gather(At::CENTER).Padding(PADDING);
    // Only the icon's own object is faded; the type name and the caption below it keep their full
    // strength.
    Kit::Icon(*this, EquipmentIconManager::GetIcon(slot), 76).GetObject().alpha = 0.35f;
    Kit::Label(*this, Theme::LABEL.Sized(24), EquipmentWidgets::TypeName(slot))
        .Align(At::CENTER)
        .SetColor(Theme::LILAC);
    Kit::Caption(*this, "Equipment/EmptySlot", Theme::NOTE).Align(At::CENTER);
}

void EquipmentCard::AddHeading(const Equipment& piece) {
    Widget& heading = Kit::Across(*this, 10, "Heading").Padding({0, 0, 0, 4});
    EquipmentWidgets::AddSocket(heading, piece, 68);
    Widget& lines = Kit::Down(heading, 2).Gather(At::LEFT).Grow();
    Widget& title = Kit::Across(lines, 6);
    Text& name = Kit::Label(title, Theme::LABEL.Sized(24), EquipmentWidgets::TypeName(piece.equipmentType));
    name.SetColor(RarityIndicator::TextColor(piece.rarity)).Height(32).Grow();
    title.Add<Text>("Level", Theme::VALUE.Sized(22), "Lv. " + Extensions::ToStringFormatted(piece.level));
    EquipmentWidgets::AddStars(lines, piece.rarity, 23);
}

void EquipmentCard::AddStats(const Equipment& piece, const Equipment* rival) {
    // Walks `stats` in step with the lines from `GetNamesAndValues`, which carry no stat id. This
    // holds only while that method returns exactly one line per stat, in the same order.
    auto property = piece.stats.begin();
    for (const auto& [name, value, isFlat] : piece.GetNamesAndValues()) {
        const EquipmentStats stat = (property++)->stat;
        Widget& row = Kit::Across(*this, 8, std::string(EnumName(stat))).Height(28);
        Kit::Icon(row, EquipmentWidgets::StatIcon(stat), 28);
        row.Add<Text>("Name", Theme::BODY.Sized(22), name).Grow();
        row.Add<Text>("Value", isFlat ? Theme::VALUE.Sized(24) : Theme::GAIN, isFlat ? value : "+" + value);
        if (rival) {
            // The verdict compares the numeric modifiers, not the formatted texts.
            AddVerdict(row, piece.GetModifier(stat), rival->GetModifier(stat));
        }
    }
}

void EquipmentCard::AddCondition(const Equipment& piece) {
    Widget& row = Kit::Across(*this, 8, "Condition");
    Kit::Icon(row, "icons/stats/durability", 28);
    const Kit::LabeledBar durability = EquipmentWidgets::AddDurabilityBar(row, piece);
    durability.label->SetText(fmt::format("{}%", piece.durability.current));
    durability.bar->Grow();
    // Affinity is the share that the eternal armor inherits, so it is left out until the hero has
    // that armor.
    if (EternalArmorController::Instance()->HasEternalArmor()) {
        const Kit::IconAmount affinity = Kit::Amount(row, "icons/stats/affinity", Theme::VALUE.Sized(22), 28);
        affinity.group->GetObject().SetName("Affinity");
        affinity.amount->SetText(fmt::format("{}%", SaturatingInt(piece.Affinity()))).SetColor(Theme::VIOLET);
    }
}

}  // namespace soulstride
