/*
 * Builds the HUD's canvases and moves its bars. The constructor creates all the widgets, so
 * features can fill the places right after it; `OnStarted` then puts the bottom bar into its
 * hidden state. `Tick` slides the top bar away while the hero stands high, and other code shows or
 * hides the bars through the public methods. Flags record which way each bar last went, so that
 * repeated calls don't restart an effect.
 */
#include "ui/hud/HudController.h"

#include "core/input/InputHelper.h"
#include "progression/hardmode/HardmodeController.h"
#include "run/hero/Player.h"
#include "run/hero/PlayerStamina.h"
#include "run/worlds/WorldController.h"
#include "ui/kit/Kit.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

namespace {

constexpr float MARGIN = 8;
constexpr float BAR_HEIGHT = 92;
/// World units above which a standing hero would be behind the top bar.
constexpr float HIGH_GROUND = 4;

struct BarColors {
    Color top;
    Color bottom;
};

constexpr BarColors FOREST_COLORS{WHITE, Color::Hex(0x1c1226, 0.55f)};
constexpr BarColors COAST_COLORS{Color::Hex(0xdcf0ff), Color::Hex(0x10203a, 0.55f)};
constexpr BarColors CAVERN_COLORS{Color::Hex(0xffe6dc), Color::Hex(0x24101c, 0.55f)};

Image& AddTopPanel(Widget& parent, std::string name) {
    Image& panel = Kit::Panel(parent, std::move(name));
    // The right inset of 108 leaves room for the menu button: 92 for the button and a margin of 8
    // on both sides of it.
    panel.Row(16).Padding(24, 10).Fill({MARGIN, MARGIN, BAR_HEIGHT + 2 * MARGIN, 0}, At::TOP).Height(BAR_HEIGHT);
    return panel;
}

Widget& AddLayer(Widget& parent, std::string name) {
    return parent.Add(std::move(name)).Fill();
}

// A controller that doesn't exist counts as no objection, so the bar may also be shown in a scene
// without hard mode or worlds.
bool MayShowTopBar() {
    const auto* hardmode = HardmodeController::Instance();
    const auto* worlds = WorldController::Instance();
    return !(hardmode && hardmode->IsHardmode()) && !(worlds && worlds->GetCurrentWorld() == WorldName::DEATH_REALM);
}

}  // namespace

HudController::HudController(Object& host) : _hud(&Kit::Screen(host, "Hud", Theme::Order::HUD)) {
    BuildTopBars();
    BuildButtons();
    BuildBotBar(Kit::Screen(host, "FightControls", Theme::Order::FIGHT_CONTROLS));
    _blockingPanel = &AddLayer(Kit::Screen(host, "HudBlocker", Theme::Order::HUD_BLOCKER), "BlockingPanel").Solid();
    _blockingPanel->GetObject().Add<OpenToWorld>();
    _blockingPanel->SetVisible(false);
}

// The feature buttons are children of the sliding layer, beside the panel, so they move along with
// it. The hard mode panel hangs on the HUD itself and stays put when the layer slides.
void HudController::BuildTopBars() {
    _topBar = &AddLayer(*_hud, "TopBarSlide");
    _topBarBackground = &AddTopPanel(*_topBar, "TopBar");
    // The menu button ends at 8 + 92 = 100 from the top; 106 leaves a gap of 6 below it.
    _featureButtons =
        &Kit::Across(*_topBar, 6, "FeatureButtons").Place(At::TOP_RIGHT, {-MARGIN - 2, BAR_HEIGHT + MARGIN + 6});
    _hardmodeTopBar = &AddTopPanel(*_hud, "HardmodeTopBar");
    _hardmodeTopBar->SetVisible(false);
}

void HudController::BuildButtons() {
    _tabMenuButton = Kit::IconButton(*_hud, "MenuButton", "icons/menu/menu").button;
    _tabMenuButton->Size(BAR_HEIGHT, BAR_HEIGHT).Place(At::TOP_RIGHT, {-MARGIN, MARGIN});
    _tabMenuButton->sprite = "ui/kit/panel";
    _tabMenuButton->clickSound.clear();
    _tabMenuButton->onClick.Subscribe(this, [] { TabMenu::Instance()->Show(); });

    const Kit::LabeledButton reanimate =
        Kit::PriceButton(*_hud, "ReanimateMenuButton", "icons/menu/reanimate", Kit::Tone::MAGIC);
    reanimate.label->SetKey("Hud/Reanimate");
    reanimate.icon->Size(60, 60);
    _reanimateMenuButton = reanimate.button;
    _reanimateMenuButton->Size(320, BAR_HEIGHT).Place(At::TOP, {0, MARGIN}).SetVisible(false);
}

void HudController::BuildBotBar(Widget& canvas) {
    _botBarBackground = &canvas.Add<Image>("BotBar", "ui/kit/shade", FOREST_COLORS.bottom);
    _botBarBackground->stretched = true;
    _botBarBackground->Padding(12, MARGIN).Fill({}, At::BOTTOM).Height(Theme::TOUCH + 2 * MARGIN);
    _botBarContent = &Kit::Across(*_botBarBackground).Gather(At::RIGHT);
}

void HudController::OnStarted() {
    // Playing the hiding effect and skipping to its end puts the bar out of view without a visible
    // slide, in line with `_botBarActive`, which starts as false.
    _botBarHideFeedbacks.Play(_botBarBackground->GetObject());
    _botBarHideFeedbacks.Skip();
    if (auto* worlds = WorldController::Instance()) {
        worlds->onWorldChanged.Subscribe(this, &HudController::OnWorldChanged);
    }
}

Widget& HudController::TopBar() const {
    return *_topBarBackground;
}

void HudController::Tick() {
    const Player* hero = Player::Instance();
    // The height counts only while the hero stands, so a jump past the limit doesn't make the bar
    // slide.
    if (!hero || !hero->IsGrounded()) {
        return;
    }
    // Acts just when the limit is crossed: standing at 5 hides the bar once, and coming down to 3
    // asks for it again. At exactly 4 nothing changes.
    if (const float height = hero->GetObject().position.y; _hidden ? height < HIGH_GROUND : height > HIGH_GROUND) {
        _hidden = !_hidden;
        _hidden ? HideTopBar() : ShowTopBar();
    }
}

// The Death Realm keeps the colours of the world before it. A world without colours of its own
// gets the forest's.
void HudController::OnWorldChanged(WorldName world) {
    if (world != WorldName::DEATH_REALM) {
        const BarColors& colors = world == WorldName::COAST    ? COAST_COLORS
                                  : world == WorldName::CAVERN ? CAVERN_COLORS
                                                               : FOREST_COLORS;
        _topBarBackground->color = colors.top;
        _botBarBackground->color = colors.bottom;
    }
}

void HudController::HideTopBar() {
    // The exchange sets the flag and tells whether it was set before, so a second call does
    // nothing. The opposite effect is stopped first, as both move the same layer.
    if (!std::exchange(_isTopBarHidden, true)) {
        _topBarShowFeedbacks.Stop();
        _topBarHideFeedbacks.Play(_topBar->GetObject());
    }
}

void HudController::ShowTopBar() {
    // The permission is checked before the exchange. The other way round, a refused call would
    // clear the flag while the bar is still away, and later calls would do nothing.
    if (MayShowTopBar() && std::exchange(_isTopBarHidden, false)) {
        _topBarHideFeedbacks.Stop();
        _topBarShowFeedbacks.Play(_topBar->GetObject());
    }
}

void HudController::ShowBotBar(float duration) {
    // A bar that is already shown ignores the call, its `duration` included, so no second timer is
    // started.
    if (std::exchange(_botBarActive, true)) {
        return;
    }
    if (duration > 0) {
        After(RealSeconds{duration}, [this] { HideBotBar(); });
    }
    _botBarHideFeedbacks.Stop();
    _botBarShowFeedbacks.Play(_botBarBackground->GetObject());
}

void HudController::HideBotBar() {
    // One waiting routine is enough; further calls join it.
    if (!_botBarHide.IsRunning()) {
        _botBarHide = StartRoutine(HideBotBarWhenAllowed());
    }
}

// Looks the stamina up anew in each frame, because the hero may disappear during the wait; without
// one the bar hides at once. `_botBarActive` stays true until the slide begins, since the bar is
// in view until then.
Routine HudController::HideBotBarWhenAllowed() {
    while (PlayerStamina::Instance() && !PlayerStamina::Instance()->CanHide()) {
        co_await NextFrame{};
    }
    _botBarActive = false;
    _botBarShowFeedbacks.Stop();
    _botBarHideFeedbacks.Play(_botBarBackground->GetObject());
}

// The menu button is switched off as well as covered by the panel, and both are undone together.
void HudController::PreventInteraction(bool prevent) {
    _blockingPanel->SetVisible(prevent);
    _tabMenuButton->SetInteractable(!prevent);
}

void HudController::ToggleReanimateMenuButton(bool visible) {
    _reanimateMenuButton->SetVisible(visible);
}

void HudController::ToggleTabMenuButton(bool visible) {
    _tabMenuButton->SetVisible(visible);
}

void HudController::ShowHardmodeTopBar() {
    _hardmodeTopBar->SetVisible(true);
}

void HudController::HideHardmodeTopBar() {
    _hardmodeTopBar->SetVisible(false);
}

}  // namespace soulstride
