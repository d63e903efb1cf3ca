/*
 * Builds the panel and leads both offers into OnReanimateButtonClick, which differs only in the
 * wear it is given. The paid offer calls it straight from its button. The other goes through the
 * ad loader, whose completion just sets a flag that the next Tick picks up. The same ToggleMenu
 * serves the button on the HUD and the one that closes the panel.
 */
#include "run/worlds/ReanimateMenu.h"

#include "combat/health/HealthSystem.h"
#include "core/ads/AdLoader.h"
#include "run/hero/Player.h"
#include "run/worlds/WorldController.h"
#include "run/worlds/WorldManager.h"
#include "ui/hud/HudController.h"
#include "ui/kit/Kit.h"

namespace soulstride {
namespace {

// A piece with a maximum durability of 80 loses 20.
constexpr float REANIMATION_WEAR = 0.25f;
constexpr float PANEL_WIDTH = 820;
constexpr float BUTTON_WIDTH = 260;

WorldName Destination() {
    // Two changes to the Death Realm in a row make it the last world as well. The forest then
    // stands in, or the hero would be sent back to where it is.
    const WorldName last = WorldController::Instance()->LastWorld();
    return last == WorldName::DEATH_REALM ? WorldName::FOREST : last;
}

/// A line that says what a way back costs, with room for its button.
Widget& AddOffer(Widget& panel, Sprite icon, std::string key) {
    Widget& row = Kit::Row(panel, "Offer");
    Kit::DiscIcon(row, icon);
    Kit::Caption(row, std::move(key), Theme::BODY).Grow();
    return row;
}

}  // namespace

void ReanimateMenu::OnCreated() {
    Canvas& screen = Kit::Screen(GetObject(), "ReanimateScreen", Theme::Order::DIALOG);
    const Kit::Dialog dialog = Kit::MakeDialog(screen, "ReanimatePanel", "Reanimate/Title", PANEL_WIDTH);
    _container = dialog.backdrop;
    Button& close = Kit::CloseButton(*dialog.panel, "CloseReanimate");
    close.Place(At::TOP_RIGHT, {-16, 16});
    close.onClick.Subscribe(this, &ReanimateMenu::ToggleMenu);
    Kit::Icon(*dialog.panel, "icons/menu/reanimate", 110);
    // The text is bound to a function, not set once, because the destination changes after the
    // panel is built.
    Kit::Label(*dialog.panel, Theme::BODY).Align(At::CENTER).Bind([] {
        return Localize("Reanimate/Text", {Named("world", WorldManager::GetLocalizedWorldName(Destination()))});
    });
    // The offers create the ad loader, which ToggleMenu uses without a check, so they are built
    // before the HUD's button is connected.
    AddOffers(*dialog.panel);
    HudController::Instance()->ReanimateMenuButton().onClick.Subscribe(this, &ReanimateMenu::ToggleMenu);
}

void ReanimateMenu::AddOffers(Widget& panel) {
    Widget& worn = AddOffer(panel, "icons/menu/repair", "Reanimate/Wear");
    Button& now = *Kit::TextButton(worn, "Reanimate", "Reanimate/Now", Kit::Tone::BUY).button;
    now.Width(BUTTON_WIDTH);
    now.onClick.Subscribe(this, [this] { OnReanimateButtonClick(REANIMATION_WEAR); });

    Widget& free = AddOffer(panel, "icons/ui/advert", "Reanimate/NoWear");
    Button& watch = *Kit::TextButton(free, "ReanimateAd", "Reanimate/WatchAd", Kit::Tone::MAGIC).button;
    watch.Width(BUTTON_WIDTH);
    _adLoader = &GetObject().Add<AdLoader>(AdPlacement::REANIMATION, watch);
    _adLoader->onAdComplete.Subscribe(this, &ReanimateMenu::OnAdFinished);
}

void ReanimateMenu::ToggleMenu() {
    _container->SetVisible(!_container->IsVisible());
    if (_container->IsVisible()) {
        _adLoader->TryUpdateButtonInteractibilty(true);
    }
}

void ReanimateMenu::Tick() {
    // Reading the flag clears it, so one finished advertisement brings the hero back once.
    if (std::exchange(_adFinished, false)) {
        OnReanimateButtonClick(0);
    }
}

void ReanimateMenu::OnReanimateButtonClick(float durabilityDecrease) {
    Player* hero = Player::Instance();
    _container->SetVisible(false);
    hero->DecreaseAllEquipmentDurability(durabilityDecrease);
    // Destination is worked out before the call, while the last world is still the one the hero
    // died in; afterwards it would be the world being left. The change itself goes on over later
    // frames, so the health below is full before the new world shows.
    WorldController::Instance()->ChangeWorld(Destination(), true);
    hero->GetHealthSystem()->RestoreFull();
    PlayEffect("run/reanimate", hero->GetObject());
}

}  // namespace soulstride
