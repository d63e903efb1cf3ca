#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "ui/menu/MenuPage.h"

namespace soulstride {

class Button;
class Sprite;

/// The column of tabs, built into the widget on its object. At most one is lit.
class TabGroup final : public Component {
public:
    Event<MenuPage> onTabSelected;

    void AddTab(MenuPage page, std::string name, Sprite icon);
    Button& Tab(MenuPage page) const { return *_tabs.at(page); }
    bool HasTab(MenuPage page) const { return _tabs.contains(page); }
    void Highlight(MenuPage page);

private:
    std::map<MenuPage, Button*> _tabs;
};

}  // namespace soulstride
