#pragma once

#include <array>

#include "items/alchemy/AlchemyPoints.h"
#include "ui/kit/Kit.h"

namespace soulstride {

/// Three whole numbers, each with the icon of its currency. It is a view of widgets that their parent owns.
class AlchemyPointsUI final {
public:
    AlchemyPointsUI() = default;
    /// Adds the three values to a row or column.
    AlchemyPointsUI(Widget& parent, TextStyle style, float iconSide);

    void UpdateUI(const AlchemyPoints& points, bool hideZeroPoints) const;
    void SetFontColor(Color color, AlchemyPointsType currency) const { Value(currency).amount->SetColor(color); }
    void ResetFontColor(AlchemyPointsType currency) const { SetFontColor(_defaultFontColor, currency); }
    const Kit::IconAmount& Value(AlchemyPointsType currency) const {
        return _values[static_cast<std::size_t>(currency)];
    }

private:
    std::array<Kit::IconAmount, ALCHEMY_CURRENCIES.size()> _values;
    Color _defaultFontColor;
};

}  // namespace soulstride
