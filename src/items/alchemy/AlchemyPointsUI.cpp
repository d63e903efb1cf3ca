/*
 * Creates an icon with a number for each currency in a given parent and writes amounts into them,
 * optionally hiding those that are zero.
 */
#include "items/alchemy/AlchemyPointsUI.h"

#include "core/helpers/Extensions.h"
#include "engine/text/NumberFormat.h"

namespace soulstride {

AlchemyPointsUI::AlchemyPointsUI(Widget& parent, TextStyle style, float iconSide) : _defaultFontColor(style.color) {
    constexpr std::array ICONS{"icons/features/forest", "icons/features/coast", "icons/features/cavern"};
    for (std::size_t i = 0; i < _values.size(); ++i) {
        // Index i picks both the icon and the currency, so ICONS must keep the order of
        // ALCHEMY_CURRENCIES.
        _values[i] = Kit::Amount(parent, ICONS[i], style, iconSide);
        _values[i].group->Row(4).GetObject().SetName(std::string(EnumName(ALCHEMY_CURRENCIES[i])));
    }
}

void AlchemyPointsUI::UpdateUI(const AlchemyPoints& points, bool hideZeroPoints) const {
    for (const AlchemyPointsType currency : ALCHEMY_CURRENCIES) {
        Value(currency).amount->SetText(FormatNumber(points[currency], "0"));
        // The tolerance keeps a tiny rounding remainder from showing up as a zero.
        Value(currency).group->SetVisible(!hideZeroPoints || !Extensions::Approx(points[currency], 0, 0.001f));
    }
}

}  // namespace soulstride
