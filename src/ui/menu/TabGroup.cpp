#include "ui/menu/TabGroup.h"

#include "ui/kit/Kit.h"

namespace soulstride {

void TabGroup::AddTab(MenuPage page, std::string name, Sprite icon) {
    const Kit::LabeledButton tab = Kit::IconButton(*GetObject().Get<Widget>(), std::move(name), icon);
    tab.button->Size(0, 0).Grow();
    tab.button->clickSound = "tab";
    tab.button->onClick.Subscribe(this, [this, page] { onTabSelected.Raise(page); });
    tab.icon->Size(68, 68);
    _tabs[page] = tab.button;
}

void TabGroup::Highlight(MenuPage page) {
    for (const auto& [tabPage, tab] : _tabs) {
        tab->sprite = tabPage == page ? Kit::Skin(Kit::Tone::GOLD) : Sprite("ui/kit/panel");
    }
}

}  // namespace soulstride
