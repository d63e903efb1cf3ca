/*
 * Shows a world's next hard-mode level, soul bonus and kills toward a start, and lets the player
 * prepare a run. The slot names the world twice: InitStartButton() for the click, UpdateUI() for
 * the display. Both must get the same one, or the button prepares another world than it shows.
 */
#include "progression/hardmode/HardmodeUI.h"

#include <fmt/format.h>

#include "progression/hardmode/HardmodeController.h"
#include "run/worlds/WorldController.h"
#include "ui/kit/Kit.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

void HardmodeUI::OnCreated() {
    Widget& block = GetObject().Get<Widget>()->Column(2);
    _hardmodeTitleUI = &block.Add<Text>("HardmodeTitle", Theme::LABEL.Sized(23).Colored(Theme::RED)).Align(At::CENTER);
    _hardmodeSoulBonus = &block.Add<Text>("HardmodeSoulBonus", Theme::NOTE.Colored(Theme::BLUE)).Align(At::CENTER);
    _hardmodeButton = &Kit::PlainButton(block, "StartHardmode", Kit::Tone::DANGER);
    _hardmodeButton->Height(Theme::TOUCH).Row(10).Padding(14, 6).Gather(At::CENTER);
    Kit::Icon(*_hardmodeButton, "icons/menu/hardmode", 52);
    Widget& lines = Kit::Down(*_hardmodeButton, 0).Gather(At::CENTER);
    Kit::Caption(lines, "Hardmode/Start", Theme::ON_BUTTON.Sized(26));
    _costAmount = Kit::Amount(lines, "icons/stats/kills", Theme::ON_BAR, 24).amount;
    _hardmodeButton->onClick.Subscribe(this, &HardmodeUI::Start);
}

void HardmodeUI::InitStartButton(WorldName worldName) {
    _worldName = worldName;
}

void HardmodeUI::Start() {
    // Does nothing if a run can't be prepared by now; the menu closes either way.
    HardmodeController::Instance()->InitHardmode(_worldName);
    TabMenu::Instance()->Hide();
}

void HardmodeUI::UpdateUI(WorldName worldName) {
    // A hidden block isn't refreshed, so it needs another call once it shows.
    if (!GetObject().IsActiveSelf()) {
        return;
    }
    const auto& hardmode = *HardmodeController::Instance();
    const auto [kills, needed] = hardmode.GetKillsToStart(worldName);
    const bool isHere = WorldController::Instance()->GetCurrentWorld() == worldName;
    // Turns the factor into the gain alone: 1.5 reads "+50%".
    const std::string bonus = fmt::format("+{:.0f}%", (hardmode.SoulBonusFactor(worldName) - 1) * 100);
    _hardmodeButton->SetVisible(HardmodeController::IsSupported(worldName));
    // The kills and the current world are checked here; InitHardmode() checks only MayPrepare()
    // and whether the world is supported.
    _hardmodeButton->SetInteractable(isHere && kills >= needed && hardmode.MayPrepare());
    _hardmodeTitleUI->SetText(Localize("Hardmode/Level", {hardmode.GetNextHardmodeLevel(worldName)}));
    _hardmodeSoulBonus->SetText(Localize("Hardmode/SoulBonus", {Named("value", bonus)}));
    _costAmount->SetText(fmt::format("{}/{}", kills, needed));
}

}  // namespace soulstride
