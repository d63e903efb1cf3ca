/*
 * Builds the alchemy page once, when the component is created: balances in the page header, then
 * three sections, each a body in the page and a tab in the header. The table and the shop report
 * through onDealt and upgrades through OnPurchasedUpgrade, and all three lead to UpdateUI, which
 * rereads the balances from the controller.
 */
#include "items/alchemy/AlchemyMenu.h"

#include "engine/data/Enums.h"
#include "items/alchemy/AlchemyController.h"
#include "items/alchemy/AlchemyItemShop.h"
#include "items/alchemy/AlchemyMenuUpgradeSlot.h"
#include "items/alchemy/AlchemyTable.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

void AlchemyMenu::OnCreated() {
    Widget& balances = Kit::Inset(TabMenu::Instance()->Header(MenuPage::ALCHEMY), "Balances")
                           .Grid(3)
                           .Padding(6, 8)
                           .Size(300, Theme::TOUCH);
    _totalPointsUI = AlchemyPointsUI(balances, Theme::VALUE.Sized(24), 40);
    for (const AlchemyPointsType currency : ALCHEMY_CURRENCIES) {
        _totalPointsUI.Value(currency).group->Column();
        _totalPointsUI.Value(currency).amount->Align(At::CENTER);
    }

    Widget& table = AddSection("Table", "icons/items/cauldron");
    table.GetObject().Add<AlchemyTable>().onDealt.Subscribe(this, &AlchemyMenu::UpdateUI);
    AddSection("Shop", "icons/ui/cart")
        .GetObject()
        .Add<AlchemyItemShop>()
        .onDealt.Subscribe(this, &AlchemyMenu::UpdateUI);
    Widget& upgrades = Kit::List(AddSection("Upgrades", "icons/currency/alchemy_point"), "UpgradeList");
    for (const AlchemyUpgradeSO* upgrade : AlchemyController::Instance()->Upgrades()) {
        Kit::Row(upgrades, std::string(EnumName(upgrade->upgrade))).GetObject().Add<AlchemyMenuUpgradeSlot>(*upgrade);
    }
    // Comes after every AddSection call, because Select walks _sections: a section added later
    // would not be hidden by it.
    Select(table);
    AlchemyController::Instance()->OnPurchasedUpgrade.Subscribe(this, &AlchemyMenu::UpdateUI);
}

Widget& AlchemyMenu::AddSection(const std::string& name, Sprite icon) {
    Widget& body = Kit::Across(*GetObject().Get<Widget>(), Theme::GAP, name).Grow();
    Button& tab = Kit::PlainButton(TabMenu::Instance()->Header(MenuPage::ALCHEMY), name + "Tab");
    tab.Column().Gather(At::CENTER).Padding(4).Size(140, Theme::TOUCH);
    tab.clickSound = "tab";
    // Captures the body by reference, so the body has to live as long as its tab can be clicked.
    tab.onClick.Subscribe(this, [this, &body] { Select(body); });
    Kit::Icon(tab, icon, 42);
    Kit::Caption(tab, "Alchemy/" + name, Theme::ON_BAR).Align(At::CENTER);
    _sections.push_back({&tab, &body});
    return body;
}

// Sections are told apart by address, so pass the very widget that AddSection returned. Any other
// widget would hide all the bodies and turn every tab neutral.
void AlchemyMenu::Select(const Widget& body) {
    for (const Section& section : _sections) {
        section.body->SetVisible(section.body == &body);
        section.tab->sprite = Kit::Skin(section.body == &body ? Kit::Tone::GOLD : Kit::Tone::NEUTRAL);
    }
}

void AlchemyMenu::UpdateUI() {
    // Zero balances stay visible, unlike in prices, so the header keeps its three columns.
    _totalPointsUI.UpdateUI(AlchemyController::Instance()->GetTotalPoints(), false);
}

}  // namespace soulstride
