/*
 * Sets up the equipment tab with two views on the same page and the header buttons that switch
 * between them or lead to the repair page. `OnCreated` builds everything and stores the pointers
 * that the other methods need. From then on each switch goes through `OpenMenu`, which keeps the
 * visible view, the button colors and the remembered choice in agreement.
 */
#include "items/equipment/EquipmentOverviewController.h"

#include "items/equipment/EquipmentMenuCards.h"
#include "items/equipment/EquipmentMenuList.h"
#include "items/inventory/Inventory.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

namespace {

template <class View>
Widget& AddView(Widget& page, std::string name) {
    Object& object = page.GetObject().AddChild(std::move(name), false);
    // The widget has to be added before the view, because the view's `OnCreated` looks it up on
    // the same object.
    Widget& view = object.Add<Widget>().Grow();
    object.Add<View>();
    return view;
}

Button& AddViewButton(Widget& header, std::string name, std::string key) {
    Button& button = *Kit::TextButton(header, std::move(name), std::move(key)).button;
    button.Width(140);
    return button;
}

}  // namespace

void EquipmentOverviewController::OnCreated() {
    TabMenu& menu = *TabMenu::Instance();
    _equipmentCardsMenu = &AddView<EquipmentMenuCards>(menu.Page(MenuPage::EQUIPMENT), "EquipmentCards");
    _equipmentListMenu = &AddView<EquipmentMenuList>(menu.Page(MenuPage::EQUIPMENT), "EquipmentList");

    Widget& header = menu.Header(MenuPage::EQUIPMENT);
    const Kit::LabeledButton repair = Kit::PriceButton(header, "RepairButton", "icons/menu/repair", Kit::Tone::NEUTRAL);
    repair.label->SetKey("Repair/Repair");
    _repairButton = repair.button;
    _repairButton->Width(250);
    _repairButton->onClick.Subscribe(this, [] { TabMenu::Instance()->Show(MenuPage::REPAIR); });
    _cardsButton = &AddViewButton(header, "CardsViewButton", "Equipment/Cards");
    _cardsButton->onClick.Subscribe(this, &EquipmentOverviewController::OpenCardsMenu);
    _listButton = &AddViewButton(header, "ListViewButton", "Equipment/List");
    _listButton->onClick.Subscribe(this, &EquipmentOverviewController::OpenListMenu);
}

void EquipmentOverviewController::OnEnabled() {
    // Checked each time the tab is enabled, so a hammer gained or lost in the meantime counts from
    // the next opening.
    _repairButton->SetVisible(Inventory::Instance()->HasItem(ItemName::Hammer, 1));
    OpenLastMenu();
}

void EquipmentOverviewController::OpenMenu(EquipmentMenuType type) {
    // Remembered so that `OnEnabled` can return to the view used last; before the first choice
    // that is the cards.
    _lastMenu = type;
    const bool cards = type == EquipmentMenuType::CARDS;
    _equipmentCardsMenu->SetVisible(cards);
    _equipmentListMenu->SetVisible(!cards);
    // Gold marks the button of the open view, so the two skins must always be set together.
    _cardsButton->sprite = Kit::Skin(cards ? Kit::Tone::GOLD : Kit::Tone::NEUTRAL);
    _listButton->sprite = Kit::Skin(cards ? Kit::Tone::NEUTRAL : Kit::Tone::GOLD);
}

}  // namespace soulstride
