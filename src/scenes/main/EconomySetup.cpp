/*
 * Puts the economy's controllers on one object, then builds the displays that show them: the hero
 * and statistics pages in the tab menu, the top bar, and two canvases that travel with the hero.
 * The tab menu must already exist, as its pages and headers are filled here. The upgrade
 * properties each go through AddSaving with their own id.
 */
#include "core/save/SaveComponent.h"
#include "economy/coins/CoinController.h"
#include "economy/coins/CoinsFloatingText.h"
#include "economy/coins/CoinsOnHitController.h"
#include "economy/properties/AutoBuyController.h"
#include "economy/properties/AutoBuyUI.h"
#include "economy/properties/BlockingProperty.h"
#include "economy/properties/BulkButtonController.h"
#include "economy/properties/CpsProperty.h"
#include "economy/properties/CritChanceProperty.h"
#include "economy/properties/PlayerDamageProperty.h"
#include "economy/properties/PlayerHealthProperty.h"
#include "economy/properties/PlayerMenu.h"
#include "economy/properties/SoulsProperty.h"
#include "economy/statistics/Statistics.h"
#include "economy/statistics/StatisticsMenu.h"
#include "economy/wallet/CurrencyController.h"
#include "economy/wallet/CurrencyUI.h"
#include "run/hero/Player.h"
#include "scenes/main/Setup.h"
#include "ui/hud/TopBarUI.h"
#include "ui/kit/Kit.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

namespace {

/// Keeps its object at a fixed distance from the hero's feet.
class HeroFollower final : public Component {
public:
    explicit HeroFollower(Vec2 offset) : _offset(offset) {}

private:
    // Looks the hero up on each late tick and not at setup, so the hero may be created after the
    // economy. With the feet at {10, 0}, an offset of {4, 3} puts the object at {14, 3}.
    void LateTick() override { GetObject().position = Player::Instance()->GetObject().WorldPosition() + _offset; }

    Vec2 _offset;
};

// Makes a world-space canvas that moves with the hero, as the follower shifts the object the
// canvas sits on. The returned canvas is the parent for widgets, and its object can take further
// components.
Canvas& AddCanvasNearHero(Object& parent, std::string name, Vec2 offset) {
    Object& object = parent.AddChild(std::move(name));
    object.Add<HeroFollower>(offset);
    return object.Add<Canvas>(Theme::Order::WORLD_PANELS, Canvas::Space::WORLD);
}

void AddRules(Object& economy) {
    // The statistics come first: whoever reacts to the loaded wallet reads them.
    AddSaving<Statistics>(economy, "Statistics", "42562e2e-ae8d-4b61-86c6-e45e53b3f12d");
    AddSaving<CurrencyController>(economy, "CurrencyController", "a82f99fb-95d0-4253-9a26-1ce5a92effba");
    AddSaving<PlayerDamageProperty>(economy, "PlayerDamageProperty", "0191305e-dd22-4ee5-a70e-f0fc45d5f023");
    AddSaving<PlayerHealthProperty>(economy, "PlayerHealthProperty", "c7ea3983-9c56-4ce4-8964-0312b341ef94");
    AddSaving<CritChanceProperty>(economy, "CritChanceProperty", "0f8f4a86-4490-4bbc-b0ed-de6a93ee238f");
    AddSaving<BlockingProperty>(economy, "BlockingProperty", "3fabd842-0f49-4657-9a52-5cc82bc024a2");
    AddSaving<CpsProperty>(economy, "CpsProperty", "c423b0d6-b778-40f2-9e13-94d0b958b7ba");
    AddSaving<SoulsProperty>(economy, "SoulsProperty", "b27ab9e9-016d-4e1a-bf85-5b4c18d0ac35");
    // These three are added without an id, unlike the controllers above.
    economy.Add<CoinController>();
    economy.Add<CoinsOnHitController>();
    economy.Add<AutoBuyController>();
}

// The header shows the coin amount and the bulk button, the page the menu itself. The amount has
// to be made first, because PlayerMenu takes a reference to its text.
void AddHeroPage(TabMenu& menu) {
    Widget& header = menu.Header(MenuPage::HERO);
    const Kit::IconAmount coins = Kit::Amount(header, "icons/currency/coin", Theme::VALUE.Sized(32), 52);
    coins.group->Width(330);
    Button& bulkButton = *Kit::TextButton(header, "BulkButton", "").button;
    bulkButton.Width(136).GetObject().Add<BulkButtonController>();
    menu.Page(MenuPage::HERO).GetObject().Add<PlayerMenu>(*coins.amount);
}

// The button that opens the statistics stands in the header of the settings page, not in that of
// the statistics page.
void AddStatisticsPage(TabMenu& menu) {
    StatisticsMenu& page = menu.Page(MenuPage::STATISTICS).GetObject().Add<StatisticsMenu>();
    const Kit::LabeledButton open = Kit::PriceButton(menu.Header(MenuPage::SETTINGS), "StatisticsButton",
                                                     "icons/menu/statistics", Kit::Tone::NEUTRAL);
    open.label->SetKey("Statistics/Open");
    // The page is the subscriber, so it is created before the button. The menu is captured by
    // reference and must outlive the subscription; a local copy of it would not do.
    open.button->onClick.Subscribe(&page, [&menu] { menu.Show(MenuPage::STATISTICS); });
}

void AddHudDisplays(Object& economy) {
    economy.Add<TopBarUI>();
    // Two units to the left of the hero's feet and slightly above them: with the feet at {10, 0},
    // the canvas is at {8, 0.2}.
    Canvas& behind = AddCanvasNearHero(economy, "Pickups", {-2, 0.2f});
    Kit::Down(behind, 0, "Collected").Anchor(At::CENTER, At::BOTTOM_RIGHT).Width(260).GetObject().Add<CurrencyUI>();
    // Shares the anchor of "Collected"; the -80 keeps the two from starting at the same spot.
    Kit::Across(behind, 4, "AutoBought").Anchor(At::CENTER, At::BOTTOM_RIGHT, {0, -80}).GetObject().Add<AutoBuyUI>();
    AddCanvasNearHero(economy, "Loot", {4, 3}).GetObject().Add<CoinsFloatingText>();
}

}  // namespace

void SetUpEconomy(Object& scene) {
    // The rules go in before the pages and displays, so the controllers are already in the scene
    // when the widgets are created.
    Object& economy = scene.AddChild("Economy");
    AddRules(economy);
    AddHeroPage(*TabMenu::Instance());
    AddStatisticsPage(*TabMenu::Instance());
    AddHudDisplays(economy);
}

}  // namespace soulstride
