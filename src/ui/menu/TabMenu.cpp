/*
 * Builds the menu's frame and an empty header and body for every page up front, then shows one
 * pair at a time. Tab clicks, the back button and `Show` all end in `Select`, which swaps the pair
 * and updates tabs and title. `_isHidden` guards opening and closing, so that each hold on game
 * time is matched by one release.
 */
#include "ui/menu/TabMenu.h"

#include <algorithm>

#include "engine/Engine.h"
#include "platform/Input.h"
#include "ui/kit/Kit.h"
#include "ui/menu/TabGroup.h"
#include "ui/menu/TopBarHeader.h"

namespace soulstride {

namespace {

constexpr float TAB_WIDTH = 104;

struct PageInfo {
    MenuPage page;
    /// Names its widgets and, after "Menu/", its title.
    const char* name;
    /// Of `icons/menu`.
    const char* icon;
    /// The tab that leads to it; itself for a tab, and for a screen that the HUD opens.
    MenuPage parent;
};

using enum MenuPage;
// Every `MenuPage` needs a row. An icon makes the page a tab, and the rows' order is the order of
// the tabs.
constexpr PageInfo PAGES[] = {
    {HERO, "Hero", "hero", HERO},
    {EQUIPMENT, "Equipment", "equipment", EQUIPMENT},
    {INVENTORY, "Inventory", "inventory", INVENTORY},
    {WORLD_TREE, "WorldTree", "world_tree", WORLD_TREE},
    {QUESTS, "Quests", "quests", QUESTS},
    {WORLDS, "Worlds", "worlds", WORLDS},
    {SETTINGS, "Settings", "settings", SETTINGS},
    {REPAIR, "Repair", nullptr, EQUIPMENT},
    {TOOLS, "Tools", nullptr, INVENTORY},
    {BUFFS, "Buffs", nullptr, INVENTORY},
    {ASCENSION, "Ascension", nullptr, WORLD_TREE},
    {ENEMIES, "Enemies", nullptr, WORLDS},
    {STATISTICS, "Statistics", nullptr, SETTINGS},
    {PATCH_NOTES, "PatchNotes", nullptr, SETTINGS},
    {CRAFTING, "Crafting", nullptr, CRAFTING},
    {ALCHEMY, "Alchemy", nullptr, ALCHEMY},
    {COMPANIONS, "Companions", nullptr, COMPANIONS},
    {ENERGY, "Energy", nullptr, ENERGY},
    {SKILLS, "Skills", nullptr, SKILLS},
};

const PageInfo& InfoOf(MenuPage page) {
    // The result is used unchecked, so a page without a row would read past the table.
    return *std::ranges::find(PAGES, page, &PageInfo::page);
}

}  // namespace

TabMenu::TabMenu(Object& host) {
    Image& backdrop = Kit::Screen(host, "Menu", Theme::Order::MENU)
                          .Add<Image>("Overlay", "ui/kit/white", Theme::INK.WithAlpha(0.72f));
    backdrop.stretched = true;
    // Matches `_isHidden`, which starts as true.
    backdrop.Solid().SetVisible(false);
    _menuContainer = &backdrop;

    // From 16:9 to 21:9 and at 4:3 the menu covers the whole screen, the HUD with it; on a wider one still it keeps to
    // the middle.
    Widget& frame = Kit::Across(backdrop, 8, "Frame").Padding(10).Fill().Limit({}, {1700, 960});
    _tabGroup = &Kit::Down(frame, 6, "Tabs").Padding(0, 3).Width(TAB_WIDTH).GetObject().Add<TabGroup>();
    _tabGroup->onTabSelected.Subscribe(this, &TabMenu::Select);
    for (const PageInfo& info : PAGES) {
        if (info.icon) {
            _tabGroup->AddTab(info.page, std::string(info.name) + "Tab", std::string("icons/menu/") + info.icon);
        }
    }
    BuildFrame(Kit::Panel(frame, "Panel").Column(8).Padding({18, 14, 18, 18}).Grow());
}

void TabMenu::BuildFrame(Widget& panel) {
    Widget& top = Kit::Across(panel, 14, "TopBarHeader").Height(Theme::TOUCH);
    _header = &top.GetObject().Add<TopBarHeader>(top);
    // Looks up the current page at the time of the click: from `REPAIR` it leads to `EQUIPMENT`.
    _header->BackButton().onClick.Subscribe(this, [this] { Select(InfoOf(_currentPage).parent); });
    for (const PageInfo& info : PAGES) {
        Widget& header = Kit::Across(top, 14, std::string(info.name) + "Header").Gather(At::RIGHT).Grow();
        Widget& body = Kit::Down(panel, Theme::GAP, std::string(info.name) + "Page").Grow();
        header.SetVisible(false);
        body.SetVisible(false);
        _pages[info.page] = {&header, &body};
    }
    // Added after all the headers, so it ends up at the right end of the bar.
    Kit::CloseButton(top, "CloseMenu").onClick.Subscribe(this, &TabMenu::Hide);
}

Button& TabMenu::Tab(MenuPage page) const {
    return _tabGroup->Tab(page);
}

void TabMenu::Tick() {
    if (TheInput().WasPressed(Key::ESCAPE)) {
        Hide();
    }
}

void TabMenu::Show(MenuPage page) {
    // An open menu only changes its page. Holding time again would need a second release, which
    // `Hide` would not give.
    if (!std::exchange(_isHidden, false)) {
        Select(page);
        return;
    }
    _timeStop.Hold();
    _menuContainer->SetVisible(true);
    _showFeedbacks.Play(_menuContainer->GetObject());
    Select(page);
    OnMenuOpened.Raise();
}

void TabMenu::Hide() {
    // A repeated call, such as Escape with the menu closed, must neither release time again nor
    // raise the event.
    if (std::exchange(_isHidden, true)) {
        return;
    }
    SetPageVisible(false);
    _menuContainer->SetVisible(false);
    _timeStop.Release();
    onMenuClosed.Raise();
}

void TabMenu::Select(MenuPage page) {
    const PageInfo& info = InfoOf(page);
    // Has to precede the change of `_currentPage`, since it hides whichever page that names;
    // otherwise the old page would stay visible.
    SetPageVisible(false);
    _currentPage = page;
    // A screen such as `CRAFTING` is its own parent but has no tab, so `_lastTab` keeps its value
    // and a plain `Show()` still opens on a real tab.
    if (_tabGroup->HasTab(info.parent)) {
        _lastTab = info.parent;
    }
    // For a sub-menu this lights the parent's tab; for a screen without one, all tabs go dark.
    _tabGroup->OnTabSelected(info.parent);
    _tabGroup->GetObject().SetActive(!Page(page).GetObject().Get<HideTabs>());
    // The second argument is true just for sub-menus, the pages that have somewhere to lead back
    // to.
    _header->Show(std::string("Menu/") + info.name, info.parent != page);
    SetPageVisible(true);
    // Comes last, so listeners find the page visible and `CurrentPage` up to date.
    onPageShown.Raise(page);
}

void TabMenu::SetPageVisible(bool visible) {
    Header(_currentPage).SetVisible(visible);
    Page(_currentPage).SetVisible(visible);
}

}  // namespace soulstride
