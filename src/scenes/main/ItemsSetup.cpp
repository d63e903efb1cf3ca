/*
 * Puts the item, loot, repair, power-up and mining controllers on one "Items" object, then adds
 * the screens that go with them. Three of the screens are components on pages of the tab menu,
 * which must exist by then. The power-up display and the item log share a separate HUD canvas.
 */
#include "core/save/SaveComponent.h"
#include "items/equipment/EquipmentFactory.h"
#include "items/equipment/EquipmentOverviewController.h"
#include "items/equipment/EquipmentUI.h"
#include "items/eternal/EternalArmorController.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryLog.h"
#include "items/inventory/InventoryMenu.h"
#include "items/loot/LootController.h"
#include "items/repair/RepairController.h"
#include "items/repair/RepairMenu.h"
#include "run/mining/ResourceNodeController.h"
#include "run/powerups/PowerUpController.h"
#include "run/powerups/PowerUpDisplay.h"
#include "scenes/main/Setup.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

namespace {

// Only the inventory and the eternal armor go through AddSaving with an id; the remaining
// controllers are added plainly.
void AddRules(Object& items) {
    AddSaving<Inventory>(items, "Inventory", "97a5ea04-0c6b-4a32-937c-20fdefaf4fa6");
    AddSaving<EternalArmorController>(items, "EternalArmorController", "1e002dd6-9311-45e0-aa93-4067e0092803");
    items.Add<EquipmentFactory>();
    items.Add<LootController>();
    items.Add<RepairController>();
    items.Add<PowerUpController>();
    items.Add<ResourceNodeController>();
}

void AddScreens(Object& items) {
    const TabMenu& menu = *TabMenu::Instance();
    menu.Page(MenuPage::EQUIPMENT).GetObject().Add<EquipmentOverviewController>();
    menu.Page(MenuPage::INVENTORY).GetObject().Add<InventoryMenu>();
    menu.Page(MenuPage::REPAIR).GetObject().Add<RepairMenu>();
    // Sits on the items object itself, unlike the three menus above, which are tied to their
    // pages.
    items.Add<EquipmentUI>();

    Canvas& hud = Kit::Screen(items, "ItemsHud", Theme::Order::HUD);
    // Hangs from the top left corner, while the log starts from the bottom left, so the two
    // columns share the canvas from opposite ends.
    Kit::Down(hud, 4, "PowerUps").Place(At::TOP_LEFT, {14, 110}).GetObject().Add<PowerUpDisplay>();
    // Above the coins and souls that pile up beside the hero, which would otherwise run into the log's last line.
    Kit::Down(hud, 4, "ItemLog").Place(At::BOTTOM_LEFT, {14, -270}).GetObject().Add<InventoryLog>();
}

}  // namespace

void SetUpItems(Object& scene) {
    Object& items = scene.AddChild("Items");
    // Controllers come before screens, so a screen that looks one up while being created finds it
    // in the scene.
    AddRules(items);
    AddScreens(items);
}

}  // namespace soulstride
