/*
 * Builds the line and returns its parts, so that the caller can change them later.
 */
#include "items/inventory/HudChip.h"

namespace soulstride {

Kit::IconAmount AddHudChip(Widget& column, std::string name, Sprite icon) {
    Widget& line = Kit::Across(column, 0, std::move(name));
    Widget& plate = line.Add<Image>("Plate", "ui/kit/rounded", Theme::INK.WithAlpha(0.72f));
    plate.Row(8).Padding({6, 3, 12, 3});
    // Braces evaluate from left to right, so the icon is added before the label.
    return {&line, &Kit::Icon(plate, icon, 32), &Kit::Label(plate, Theme::LABEL.Sized(22))};
}

}  // namespace soulstride
