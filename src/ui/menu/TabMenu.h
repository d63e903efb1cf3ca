#pragma once

#include <map>

#include "core/time/TimeStop.h"
#include "engine/effects/Effect.h"
#include "engine/scene/Object.h"
#include "ui/menu/MenuPage.h"

namespace soulstride {

class Button;
class TabGroup;
class Text;
class Widget;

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
    /// Gives a sub-menu the whole width.
    void HideTabs(MenuPage page) { _pages.at(page).hidesTabs = true; }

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
        bool hidesTabs = false;
    };

    void Tick() override;
    void BuildFrame(Widget& panel);
    void Select(MenuPage page);
    void SetPageVisible(bool visible);

    Widget* _menuContainer = nullptr;
    TabGroup* _tabGroup = nullptr;
    Button* _backButton = nullptr;
    Text* _titleUI = nullptr;
    std::map<MenuPage, PageWidgets> _pages;
    MenuPage _lastTab = MenuPage::HERO;
    MenuPage _currentPage = MenuPage::HERO;
    bool _isHidden = true;
    TimeStop _timeStop;
    Effect _showFeedbacks{"menu_open"};
};

}  // namespace soulstride
