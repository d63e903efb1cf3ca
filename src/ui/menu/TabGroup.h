#pragma once

#include <map>
#include <string>

#include "engine/widgets/Controls.h"
#include "ui/menu/MenuPage.h"

namespace soulstride {

/// One tab of the menu: an icon on a plate that is golden while its page shows.
class TabButton final : public Component {
public:
    explicit TabButton(Button& button) : _background(button) {}

    Button& GetButton() const { return _background; }
    void SetSelected(bool selected);

private:
    Button& _background;
};

/// The column of tabs, built into the widget on its object. At most one is lit.
class TabGroup final : public Component {
public:
    Event<MenuPage> onTabSelected;

    void AddTab(MenuPage page, std::string name, Sprite icon);
    Button& Tab(MenuPage page) const { return _tabs.at(page)->GetButton(); }
    bool HasTab(MenuPage page) const { return _tabs.contains(page); }
    void OnTabSelected(MenuPage page);

private:
    std::map<MenuPage, TabButton*> _tabs;
};

}  // namespace soulstride
