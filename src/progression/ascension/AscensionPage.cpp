/*
 * Builds the menu page that offers an ascension, and the header widgets that belong to it.
 * OnCreated creates the widgets and fills the member pointers; OnEnabled then reads the hero's
 * state and the wallet and writes the result into them. The page doesn't ascend by itself: its
 * buttons lead to AscencionController and MaxLevelReducer. Leaving the page closes the dialogs
 * that those may have opened.
 */
#include "progression/ascension/AscensionPage.h"

#include <span>

#include "core/helpers/Extensions.h"
#include "economy/statistics/Statistics.h"
#include "economy/wallet/CurrencyController.h"
#include "economy/wallet/SoulStoneDisplays.h"
#include "progression/ascension/AscencionController.h"
#include "progression/ascension/AscensionDialog.h"
#include "progression/ascension/MaxLevelReducer.h"
#include "ui/hud/DisplayLevel.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

using Extensions::ToStringFormatted;

namespace {

// One row of a card: the icon's path and the key of its text.
struct Term {
    const char* icon;
    const char* key;
};

// These rows are display only. What is really reset is decided in AscencionController::Ascend, so
// a change there needs a matching change in these two lists.
constexpr Term LOST[] = {{"icons/currency/coins", "Ascension/Lose/Coins"},
                         {"icons/menu/worlds", "Ascension/Lose/Levels"},
                         {"icons/menu/hero", "Ascension/Lose/Properties"},
                         {"icons/menu/quests", "Ascension/Lose/Quests"}};
constexpr Term KEPT[] = {{"icons/menu/world_tree", "Ascension/Keep/Tree"},
                         {"icons/menu/equipment", "Ascension/Keep/Equipment"},
                         {"icons/menu/inventory", "Ascension/Keep/Items"},
                         {"icons/menu/companions", "Ascension/Keep/Classes"}};

// The span lets both lists share this code whatever their length; another entry in LOST or KEPT
// becomes another row without a change here.
void AddTerms(Widget& parent, const char* headingKey, Color color, std::span<const Term> terms) {
    Widget& card = Kit::Card(parent, "Terms").Grow();
    Kit::Caption(card, headingKey, Theme::HEADING).SetColor(color).Align(At::CENTER);
    for (const Term& term : terms) {
        Widget& line = Kit::Across(card, 12).Grow();
        Kit::DiscIcon(line, term.icon, 68);
        Kit::Caption(line, term.key, Theme::BODY).Grow();
    }
}

}  // namespace

// BuildReward and BuildReducerRow set the pointers that OnEnabled uses unchecked, so both must
// have run before the page is first enabled. The reward takes a fixed width; the column beside it
// holds the two cards of terms above the reducer's row.
void AscensionPage::OnCreated() {
    BuildHeaders();
    Widget& body = Kit::Across(*GetObject().Get<Widget>()).Grow();
    BuildReward(Kit::Card(body, "Reward").Width(430));
    Widget& side = Kit::Down(body).Grow();
    Widget& terms = Kit::Across(side).Grow();
    AddTerms(terms, "Ascension/Lose", Theme::RED, LOST);
    AddTerms(terms, "Ascension/Keep", Theme::GREEN, KEPT);
    BuildReducerRow(side);
}

// Everything is worked out afresh at each enabling, since the page subscribes to no change of
// health, hard mode or souls.
void AscensionPage::OnEnabled() {
    const bool alive = AscencionController::IsHeroAlive();
    // One condition serves both buttons, because an ascension and the reducer both lower levels.
    const bool allowed = alive && AscencionController::MayLowerLevels();
    _ascendButton->SetInteractable(allowed);
    _reducerButton->SetInteractable(allowed);
    // Has to come before the next block: it writes the income into _benefitUI, and the reason for
    // a refusal then replaces that text. In the other order the reason would be lost.
    ShowReward();
    if (!allowed) {
        // Death goes first: a hero who is dead during a hard-mode run gets the text about death.
        _benefitUI->SetText(Localize(alive ? "Ascension/Hardmode" : "Ascension/Dead"));
    }
    _benefitUI->SetColor(allowed ? Theme::GREEN : Theme::RED);
}

void AscensionPage::OnDisabled() {
    // The Escape key closes the menu even from under a dialog.
    if (auto* dialog = Find<AscensionDialog>()) {
        // Both dialogs are looked up and tested for null, so disabling the page also works when
        // either component is gone.
        dialog->Hide();
    }
    if (auto* reducer = Find<MaxLevelReducer>()) {
        reducer->Hide();
    }
}

// Puts widgets into the headers of two menu pages: the button that opens this page goes to the
// world tree's, the level and the soul stones to this page's own. TabMenu must therefore exist
// before this page is created.
void AscensionPage::BuildHeaders() {
    TabMenu& menu = *TabMenu::Instance();
    const Kit::LabeledButton open = Kit::PriceButton(menu.Header(MenuPage::WORLD_TREE), "AscensionButton",
                                                     "icons/menu/ascension", Kit::Tone::MAGIC);
    open.label->SetKey("Ascension/Open");
    open.button->onClick.Subscribe(this, [] { TabMenu::Instance()->Show(MenuPage::ASCENSION); });

    Kit::Amount(menu.Header(MenuPage::ASCENSION), "icons/menu/worlds", Theme::VALUE.Sized(32), 48)
        .amount->GetObject()
        .Add<DisplayLevel>("Lv. ");
    const Kit::IconAmount stones =
        Kit::Amount(menu.Header(MenuPage::ASCENSION), "icons/currency/soul_stone", Theme::VALUE.Sized(32), 48);
    stones.group->Padding(16, 0);
    stones.amount->SetColor(Theme::VIOLET).GetObject().Add<DisplaySoulStones>();
}

void AscensionPage::BuildReward(Widget& card) {
    Kit::Caption(card, "Ascension/Reward", Theme::BODY).Align(At::CENTER);
    Widget& altar = card.Add("Altar").Grow();
    Image& rays = altar.Add<Image>("Rays", "ui/kit/rays", Theme::VIOLET);
    rays.spin = 10;
    rays.Place(At::CENTER).Size(290, 290);
    altar.Add<Image>("Glow", "ui/kit/glow", Theme::VIOLET.WithAlpha(0.6f)).Place(At::CENTER).Size(230, 230);
    Kit::Icon(altar, "icons/currency/soul_stone", 140).Place(At::CENTER);

    Text& reward = card.Add<Text>("AscensionReward", Theme::ON_BUTTON.Sized(60));
    // Filled by the display component, so ShowReward has no need to write this number.
    reward.SetColor(Theme::VIOLET).Align(At::CENTER).GetObject().Add<DisplaySoulStoneStock>("+");
    _benefitUI = &Kit::Label(card, Theme::GAIN.Sized(22)).Align(At::CENTER);
    _nextStone = Kit::Bar(card, "NextStone", Kit::Fill::SOUL);
    _ascendButton = Kit::TextButton(card, "AscendButton", "Ascension/Ascend", Kit::Tone::MAGIC).button;
    _ascendButton->Width(0);
    // Goes through OnAscendButtonClick and not straight to Ascend, so that the player's wish to be
    // asked is respected.
    _ascendButton->onClick.Subscribe(AscencionController::Instance(), &AscencionController::OnAscendButtonClick);
}

void AscensionPage::BuildReducerRow(Widget& parent) {
    Image& row = Kit::Row(parent, "Reducer");
    Kit::DiscIcon(row, "icons/features/enemy_level_down", 68);
    Kit::Caption(row, "Ascension/Reducer/Hint", Theme::NOTE).Grow();
    _reducerButton = Kit::TextButton(row, "OpenReducer", "Ascension/Reducer/Open").button;
    _reducerButton->Width(170);
    // Find runs once, here, and its result is bound to the click; the MaxLevelReducer must already
    // exist.
    _reducerButton->onClick.Subscribe(Find<MaxLevelReducer>(), &MaxLevelReducer::Show);
}

// Fills the income line and the bar towards the next stone from the wallet and the lifetime
// statistics. It changes neither of them.
void AscensionPage::ShowReward() {
    const CurrencyController& wallet = *CurrencyController::Instance();
    const LargeNumber stock = wallet.GetSoulStoneStock();
    const LargeNumber taken = Statistics::Instance()->Lifetime().soulStones;
    const LargeNumber price = wallet.SoulsNeededForNextSoulStone();
    // The souls not yet used up by a stone, taken or in stock. With 500 souls and a SumSouls of
    // 420, 80 are spare; at a price of 200 the bar then stands at 0.4. Max keeps the result from
    // falling below 0 if the sum is the larger one.
    const LargeNumber spare = LargeNumber::Max(wallet.Souls() - CurrencyController::SumSouls(taken + stock), 0);
    // Turns a number of stones into a whole percentage: at a bonus of 0.1 per stone, 3 stones
    // would give 30.
    const auto bonusOf = [](LargeNumber stones) {
        return ToStringFormatted(LargeNumber::Round(stones * CurrencyController::COIN_BONUS_PER_SOUL_STONE * 100));
    };

    // Two figures for comparison: the bonus from the stones taken so far, and the one after the
    // stock has been added.
    _benefitUI->SetText(Localize("Ascension/Income", {bonusOf(taken), bonusOf(taken + stock)}));
    _nextStone.bar->SetValue((spare / price).ToFloat());
    _nextStone.label->SetText(Localize("Ascension/NextStone", {ToStringFormatted(spare), ToStringFormatted(price)}));
}

}  // namespace soulstride
