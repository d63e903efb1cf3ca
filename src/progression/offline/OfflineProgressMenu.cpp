/*
 * Builds the dialog that tells what an absence has paid, and keeps pointers to the texts whose
 * content changes. `Show` fills them from a report and holds game time, and `Hide` releases it.
 * Both ways out run `CloseWithTotals`: the continue button passes 1, and the controller's
 * `onRewardsDoubled` passes 2. The advertisement button doesn't close the dialog itself: a
 * completed advertisement calls the controller's `DoubleRewards`, and the menu waits for the
 * event.
 */
#include "progression/offline/OfflineProgressMenu.h"

#include <fmt/core.h>

#include "core/ads/AdLoader.h"
#include "core/helpers/Extensions.h"
#include "engine/effects/Effect.h"
#include "progression/offline/OfflineProgressController.h"
#include "ui/notices/FloatingTextManager.h"

namespace soulstride {

using Extensions::ToStringFormatted;

namespace {

/// "3 hours" and the ending, or nothing for 0.
std::string Part(int count, std::string_view key, std::string_view ending) {
    // The count is also an argument of the localized word, so that the word can agree with it. The
    // ending belongs to the part, so a part of 0 leaves no stray space either.
    return count == 0 ? "" : fmt::format("{} {}{}", count, Localize(key, {count}), ending);
}

/// A card's head: a shining icon and the total.
Text& AddTotal(Widget& card, std::string name, Sprite icon, Color color) {
    Widget& head = Kit::Across(card, 14).Gather(At::CENTER).Height(104);
    Widget& emblem = head.Add("Emblem").Size(84, 84);
    Image& rays = emblem.Add<Image>("Rays", "ui/kit/rays", color);
    rays.spin = 14;
    rays.Fill(-30);
    Kit::Icon(emblem, icon, 80);
    return head.Add<Text>(std::move(name), Theme::ON_BUTTON.Sized(52)).SetColor(color);
}

// The caption takes the spare width, which pushes the value to the end of the row. The returned
// text has no content until `Show` sets it.
Text& AddLine(Widget& card, std::string name, Sprite icon, std::string key) {
    Widget& line = Kit::Inset(card, "Line").Row(10).Padding(12, 0).Height(52);
    Kit::Icon(line, icon, 36);
    Kit::Caption(line, std::move(key), Theme::NOTE).Grow();
    return line.Add<Text>(std::move(name), Theme::LABEL.Sized(26));
}

}  // namespace

std::string OfflineProgressMenu::DescribeAbsence(TimeSpan away) {
    if (away < TimeSpan{}) {
        return Localize("OfflineTime/Negative");
    }
    // With 1 day, 2 hours, 0 minutes and 5 seconds, the minutes give an empty string and the rest
    // join up as "1 day 2 hours 5 seconds". An absence of exactly 0 gives an empty text.
    return Part(away.Days(), "OfflineTime/Days", " ") + Part(away.Hours(), "OfflineTime/Hours", " ") +
           Part(away.Minutes(), "OfflineTime/Minutes", " ") + Part(away.Seconds(), "OfflineTime/Seconds", "");
}

std::string OfflineProgressMenu::DescribeLimit(float minutes) {
    // The cast drops a fraction of a minute: 90.5 becomes 90, which is 90 / 60 = 1 hour and 90 %
    // 60 = 30 minutes.
    const int whole = static_cast<int>(minutes);
    return "(Max. " + Part(whole / 60, "OfflineTime/Hours", " ") + Part(whole % 60, "OfflineTime/Minutes", "") + ")";
}

void OfflineProgressMenu::Show(const OfflineReport& report) {
    _offlineTimeUI->SetText(DescribeAbsence(report.away));
    // The report doesn't carry the limit, so this is the one in force when the dialog opens.
    _maxOfflineTimeUI->SetText(DescribeLimit(OfflineProgressController::Instance()->TotalMaxTimeOffline()));
    _coinsTotalUI->SetText(ToStringFormatted(report.coinsTotal));
    _passiveCoinsUI->SetText(ToStringFormatted(report.passiveCoins));
    _coinsUI->SetText(ToStringFormatted(report.killCoins));
    // The bonus is a share of 1, unlike the amounts around it: 0.25 is shown as 25%.
    _soulStoneBonusCoinsUI->SetText(ToStringFormatted(LargeNumber::Round(report.killCoinBonus * 100)) + "%");
    _soulsUI->SetText(ToStringFormatted(report.soulsTotal));
    _killsUI->SetText(std::to_string(report.encounters));
    _expUI->SetText(ToStringFormatted(report.experience));
    _soulStonesTotalUI->SetText("+" + ToStringFormatted(report.soulStones));
    _dialog.backdrop->SetVisible(true);
    _timeStop.Hold();
}

void OfflineProgressMenu::Hide() {
    _dialog.backdrop->SetVisible(false);
    _timeStop.Release();
}

// `Show`, `Hide` and `IsShown` use what is built here, so none of them may run earlier. The
// controller must exist by now, as this method and `BuildButtons` subscribe to it or on its
// behalf.
void OfflineProgressMenu::OnCreated() {
    // Above any dialog that was open when the player left.
    Canvas& screen = Kit::Screen(GetObject(), "Screen", Theme::Order::TUTORIAL + 1);
    _dialog = Kit::MakeDialog(screen, "OfflineReward", "Offline/Title", 980);
    Widget& time = Kit::Down(*_dialog.panel, 0);
    _offlineTimeUI = &time.Add<Text>("OfflineTime", Theme::LABEL).SetColor(Theme::BLUE).Align(At::CENTER);
    _maxOfflineTimeUI = &Kit::Label(time, Theme::NOTE).Align(At::CENTER);
    BuildCards(Kit::Across(*_dialog.panel, 14));
    BuildButtons(Kit::Across(*_dialog.panel, 24).Gather(At::CENTER));
    // Closing waits for this event because the second payment comes in a later frame than the end
    // of the advertisement.
    OfflineProgressController::Instance()->onRewardsDoubled.Subscribe(this, [this] { CloseWithTotals(2); });
}

void OfflineProgressMenu::BuildCards(Widget& parent) {
    Widget& coins = Kit::Card(parent, "Coins").Grow();
    _coinsTotalUI = &AddTotal(coins, "OfflineCoins", "icons/currency/coins", Theme::GOLD);
    _passiveCoinsUI = &AddLine(coins, "OfflinePassiveCoins", "icons/stats/cps", "Offline/PassiveCoins");
    _coinsUI = &AddLine(coins, "OfflineKillCoins", "icons/stats/coins_per_hit", "Offline/KillCoins");
    // This line holds a percentage; the two above it hold coins.
    _soulStoneBonusCoinsUI = &AddLine(coins, "OfflineBonus", "icons/menu/world_tree", "Offline/Bonus");

    Widget& souls = Kit::Card(parent, "Souls").Grow();
    _soulsUI = &AddTotal(souls, "OfflineSouls", "icons/currency/soul", Theme::BLUE);
    _killsUI = &AddLine(souls, "OfflineKills", "icons/stats/kills", "Offline/Kills");
    _expUI = &AddLine(souls, "OfflineExperience", "icons/currency/experience", "Offline/Experience");
    _soulStonesTotalUI = &AddLine(souls, "OfflineSoulStones", "icons/currency/soul_stone", "Offline/SoulStones");
}

void OfflineProgressMenu::BuildButtons(Widget& parent) {
    const Kit::LabeledButton advertisement =
        Kit::PriceButton(parent, "DoubleOfflineReward", "icons/ui/advert", Kit::Tone::GOLD);
    advertisement.label->SetKey("Offline/Double");
    advertisement.button->Width(290);
    // The subscriber is the controller and not this menu, as paying is the controller's work.
    advertisement.button->GetObject()
        .Add<AdLoader>(AdPlacement::OFFLINE_REWARD, *advertisement.button)
        .onAdComplete.Subscribe(OfflineProgressController::Instance(), &OfflineProgressController::DoubleRewards);

    Button& next = *Kit::TextButton(parent, "OfflineContinue", "Offline/Continue", Kit::Tone::BUY).button;
    next.Width(290);
    next.onClick.Subscribe(this, [this] { CloseWithTotals(1); });
}

// Pays nothing; it only announces what was paid. The totals are multiplied here, so the last
// report must still hold the single payment: 500 coins with a factor of 2 are announced as 1000.
void OfflineProgressMenu::CloseWithTotals(int factor) {
    const OfflineReport& report = OfflineProgressController::Instance()->LastReport();
    FloatingTextManager& texts = *FloatingTextManager::Instance();
    // The effect and both floating texts start at the totals in the dialog, so their places are
    // read before `Hide` takes it off the screen.
    PlayEffect("reward", _coinsTotalUI->GetObject());
    texts.OfflineDoubleRewardsCoins().Spawn(
        Localize("Offline/CoinsGained", {ToStringFormatted(report.coinsTotal * factor)}),
        _coinsTotalUI->ScreenRect().Center());
    texts.OfflineDoubleRewardsSouls().Spawn(
        Localize("Offline/SoulsGained", {ToStringFormatted(report.soulsTotal * factor)}),
        _soulsUI->ScreenRect().Center());
    Hide();
}

}  // namespace soulstride
