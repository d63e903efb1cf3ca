/*
 * Turns a click on a tab into `onTabSelected` without lighting anything; the listener answers
 * through `OnTabSelected`, so pages opened by other means light their tab as well.
 */
#include "ui/menu/TabGroup.h"

#include "ui/kit/Kit.h"

namespace soulstride {

void TabButton::SetSelected(bool selected) {
    _background.sprite = selected ? Kit::Skin(Kit::Tone::GOLD) : Sprite("ui/kit/panel");
}

void TabGroup::AddTab(MenuPage page, std::string name, Sprite icon) {
    const Kit::LabeledButton tab = Kit::IconButton(*GetObject().Get<Widget>(), std::move(name), icon);
    // Dropping the fixed size lets the tabs share the column's height.
    tab.button->Size(0, 0).Grow();
    tab.button->clickSound = "tab";
    tab.button->onClick.Subscribe(this, [this, page] { onTabSelected.Raise(page); });
    tab.icon->Size(68, 68);
    _tabs[page] = &tab.button->GetObject().Add<TabButton>(*tab.button);
}

void TabGroup::OnTabSelected(MenuPage page) {
    for (const auto& [tabPage, tab] : _tabs) {
        tab->SetSelected(tabPage == page);
    }
}

}  // namespace soulstride
