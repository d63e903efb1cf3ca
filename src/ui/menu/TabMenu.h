#pragma once

#include <map>

#include "core/time/TimeStop.h"
#include "engine/effects/Effect.h"
#include "engine/scene/Object.h"
#include "ui/menu/MenuPage.h"

namespace soulstride {

class Button;
class TabGroup;
class TopBarHeader;
class Widget;

/// On the object of a sub-menu's page: gives it the whole width.
class HideTabs final : public Component {};

/// The full-screen menu: a column of tabs beside one page with its title. Game time stands still while it is open.
/// Features fill the pages, from the moment it is constructed. A tab's sub-menu gets a button that leads back.
class TabMenu final : public Component, public Single<TabMenu> {
public:
    /// Builds its canvas under `host`.
    explicit TabMenu(Object& host);

    Event<> OnMenuOpened;
    Event<> onMenuClosed;
    Event<MenuPage> onPageShown;

    /// The page's body: an empty `Column` whose object is active exactly while the page shows.
    Widget& Page(MenuPage page) const { return *_pages.at(page).body; }
    /// An empty `Row`, 88 high and gathered at the right, between the page's title and the close button.
    Widget& Header(MenuPage page) const { return *_pages.at(page).header; }
    /// The button of one of the seven tabs, for a badge.
    Button& Tab(MenuPage page) const;

    /// Opens on the tab selected last.
    void Show() { Show(_lastTab); }
    void Show(MenuPage page);
    void Hide();
    bool IsActive() const { return !_isHidden; }
    /// The page that shows, or showed last.
    MenuPage CurrentPage() const { return _currentPage; }

private:
    struct PageWidgets {
        Widget* header;
        Widget* body;
    };

    void Tick() override;
    void BuildFrame(Widget& panel);
    void Select(MenuPage page);
    void SetPageVisible(bool visible);

    Widget* _menuContainer = nullptr;
    TabGroup* _tabGroup = nullptr;
    TopBarHeader* _header = nullptr;
    std::map<MenuPage, PageWidgets> _pages;
    MenuPage _lastTab = MenuPage::HERO;
    MenuPage _currentPage = MenuPage::HERO;
    bool _isHidden = true;
    TimeStop _timeStop;
    Effect _showFeedbacks{"menu_open"};
};

}  // namespace soulstride
