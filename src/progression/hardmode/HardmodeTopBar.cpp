/*
 * Draws hard mode in the HUD: a progress bar in a container that belongs to HudController, and two
 * large calls on a screen of its own. The controller drives it, and UpdateUI() reads the figures
 * back from the controller, so those must be set before it is called.
 */
#include "progression/hardmode/HardmodeTopBar.h"

#include <fmt/format.h>

#include "progression/hardmode/HardmodeController.h"
#include "ui/hud/HudController.h"
#include "ui/kit/Kit.h"

namespace soulstride {

namespace {

// Calls share one place on the screen and start hidden.
Text& AddCall(Widget& screen, std::string name) {
    auto& call = screen.Add<Text>(std::move(name), TextStyle{Typeface::HEADING, 58, Theme::GOLD, Theme::INK});
    call.Align(At::CENTER).Place(At::TOP, {0, 210}).SetVisible(false);
    return call;
}

}  // namespace

void HardmodeTopBar::OnCreated() {
    Canvas& screen = Kit::Screen(GetObject(), "HardmodeScreen", Theme::Order::HUD);
    BuildBar();
    _getReadyUI = &AddCall(screen, "GetReady").SetKey("Hardmode/GetReady");
    _outcomeUI = &AddCall(screen, "HardmodeOutcome");
    // Comes last, as it already uses the get-ready text made above.
    Hide();
}

void HardmodeTopBar::BuildBar() {
    _container = &HudController::Instance()->HardmodeTopBar();
    Kit::Icon(*_container, "icons/menu/hardmode", 60);
    Widget& heading = Kit::Down(*_container, 0);
    Kit::Caption(heading, "Hardmode/Title", Theme::HEADING.Colored(Theme::RED));
    _levelUI = &heading.Add<Text>("HardmodeLevel", Theme::VALUE.Sized(24));
    Kit::Icon(*_container, "icons/stats/kills", 44);
    const Kit::LabeledBar bar = Kit::Bar(*_container, "HardmodeProgress", Kit::Fill::HEALTH);
    bar.bar->Grow();
    _progressBar = bar.bar;
    _progressUI = bar.label;
}

void HardmodeTopBar::Show() {
    ShowGetReady(false);
    HudController::Instance()->ShowHardmodeTopBar();
    _startFeedbacks.Play(_container->GetObject());
    UpdateUI();
}

void HardmodeTopBar::Hide() {
    ShowGetReady(false);
    HudController::Instance()->HideHardmodeTopBar();
}

void HardmodeTopBar::UpdateUI() {
    const auto& hardmode = *HardmodeController::Instance();
    _levelUI->SetText(Localize("Level/Current", {hardmode.CurrentWorldHardmodeLevel()}));
    _progressUI->SetText(fmt::format("{}/{}", hardmode.KillCount(), hardmode.KillsNeeded()));
    // The casts keep the fraction, which whole numbers would drop: 12 of 50 kills fill 0.24. The
    // tuning demands at least one kill, so this never divides by zero.
    _progressBar->MoveTo(static_cast<float>(hardmode.KillCount()) / static_cast<float>(hardmode.KillsNeeded()));
}

void HardmodeTopBar::ShowGetReady(bool shown) {
    _getReadyUI->SetVisible(shown);
    // The effect is stopped along with the text, or it would go on playing on a hidden object.
    shown ? _getReadyFeedbacks.Play(_getReadyUI->GetObject()) : _getReadyFeedbacks.Stop();
}

void HardmodeTopBar::AnnounceWin() {
    // Win and loss share one text, so each sets both the key and the colour.
    _winFeedbacks.Play(_outcomeUI->SetKey("Hardmode/Won").SetColor(Theme::GOLD).GetObject());
}

void HardmodeTopBar::AnnounceLoss() {
    _lossFeedbacks.Play(_outcomeUI->SetKey("Hardmode/Lost").SetColor(Theme::RED).GetObject());
}

}  // namespace soulstride
