/*
 * Builds the back button and the title into the row once, so `Show` only toggles the button and
 * swaps the title's key.
 */
#include "ui/menu/TopBarHeader.h"

#include "ui/kit/Kit.h"

namespace soulstride {

TopBarHeader::TopBarHeader(Widget& row)
    : _backButton(*Kit::IconButton(row, "Back", "icons/ui/arrow_left").button),
      _titleUI(Kit::Label(row.Add("Title").Padding({14, 0, 6, 0}), Theme::TITLE)) {}

void TopBarHeader::Show(std::string titleKey, bool leadsBack) {
    _backButton.SetVisible(leadsBack);
    _titleUI.SetKey(std::move(titleKey));
}

}  // namespace soulstride
