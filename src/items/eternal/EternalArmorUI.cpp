/*
 * Shows the eternal armor's potential and its four inherited stats. OnEnabled throws the old
 * content away and builds it anew, so the panel holds no values of its own, and changes made while
 * it is in view appear the next time it is enabled. Without an armor it stays empty.
 */
#include "items/eternal/EternalArmorUI.h"

#include <fmt/format.h>

#include "core/helpers/Extensions.h"
#include "core/numbers/Saturating.h"
#include "items/equipment/EquipmentWidgets.h"
#include "items/eternal/EternalArmorController.h"

namespace soulstride {

void EternalArmorUI::OnEnabled() {
    Image::OnEnabled();
    // Without this, each showing would add another heading and four more lines below the old ones.
    Clear();
    const EternalArmorController& controller = *EternalArmorController::Instance();
    const Equipment* armor = controller.EternalArmor();
    if (!armor) {
        return;
    }
    const auto value = [armor](EquipmentStats stat) { return Extensions::ToStringFormatted(armor->ShownValue(stat)); };
    // The name is both the row's name and the end of the text's key, so "Souls" needs a text under
    // "EternalArmor/Stats/Souls".
    const auto line = [&](const std::string& name, EquipmentStats stat) {
        AddLine(name, EquipmentWidgets::StatIcon(stat),
                Localize("EternalArmor/Stats/" + name, {Named("value", value(stat))}));
    };
    Column(2).Gather(At::TOP).Padding(18, 14);
    AddHeading(controller.Potential());
    line("Damage", EquipmentStats::DAMAGE_FLAT);
    line("Cps", EquipmentStats::CPS_FLAT);
    line("Coins", EquipmentStats::COIN_VALUE_FLAT);
    line("Souls", EquipmentStats::SOULS_FLAT);
    Kit::Caption(*this, "EternalArmor/Hint", Theme::NOTE.Sized(22)).Grow();
}

void EternalArmorUI::AddHeading(float potential) {
    Widget& heading = Kit::Across(*this, 10, "Heading");
    Kit::DiscIcon(heading, "icons/equipment/eternal_armor", 68);
    Widget& lines = Kit::Down(heading, 2).Grow();
    Kit::Caption(lines, "EquipmentType/ETERNAL_ARMOR", Theme::HEADING.Sized(26));
    Widget& row = Kit::Across(lines, 8);
    Kit::Caption(row, "EternalArmor/Potential", Theme::BODY.Sized(22));
    const Kit::LabeledBar bar = Kit::Bar(row, "Potential", Kit::Fill::GEM);
    bar.bar->SetValue(potential);
    bar.bar->Grow();
    // A potential of 0.75 reads "75%", and a hard-mode run can pass 100%. Potential may reach the
    // largest float, which times 100 is infinite, and a plain cast of that to int would be
    // undefined.
    bar.label->SetText(fmt::format("{}%", SaturatingInt(potential * 100)));
}

void EternalArmorUI::AddLine(std::string name, Sprite icon, std::string text) {
    Widget& row = Kit::Across(*this, 8, std::move(name));
    Kit::Icon(row, icon, 28);
    Kit::Label(row, Theme::LABEL.Sized(22), std::move(text)).Grow();
}

}  // namespace soulstride
