#include "economy/wallet/CurrencyUI.h"

#include "core/helpers/Extensions.h"
#include "economy/coins/CoinController.h"
#include "economy/properties/SoulsProperty.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/text/NumberFormat.h"
#include "progression/features/FeatureManager.h"
#include "ui/kit/Kit.h"

namespace soulstride {

namespace {

/// A companion bonus up to this isn't worth showing.
constexpr float NEGLIGIBLE_FACTOR = 1.001f;

}  // namespace

void CurrencyUI::OnCreated() {
    Build(_souls, "CollectedSouls", "icons/currency/soul", Theme::BLUE);
    Build(_coins, "CollectedCoins", "icons/currency/coin", Theme::GOLD);
    CurrencyController& wallet = *CurrencyController::Instance();
    wallet.onCoinsCollected.Subscribe(this,
                                      [this](const CoinsCollectedEventArgs& args) { OnCoinsCollected(args.amount); });
    wallet.onSoulsCollected.Subscribe(this,
                                      [this](const SoulsCollectedEventArgs& args) { OnSoulsCollected(args.amount); });
}

void CurrencyUI::OnDisabled() {
    Reset(_coins);
    Reset(_souls);
}

void CurrencyUI::Build(Tally& tally, std::string name, Sprite icon, Color color) {
    // Each line keeps its place whether or not the other one shows.
    Widget& place = GetObject().Get<Widget>()->Add("Place").Height(38);
    tally.line = &Kit::Across(place, 6, std::move(name)).Place(At::RIGHT);
    tally.bonusUI = &tally.line->Add<Text>("Bonus", Theme::ON_BAR).SetColor(Theme::GREEN);
    tally.amountUI = &tally.line->Add<Text>("Amount", Theme::ON_BUTTON).SetColor(color);
    Kit::Icon(*tally.line, icon, 36);
    Reset(tally);
}

void CurrencyUI::OnCoinsCollected(LargeNumber amount) {
    const bool hasStreak = FeatureManager::Instance()->IsCoinValueMultiplierUnlocked();
    Collect(_coins, amount, CoinController::Instance()->BonusFactor(), hasStreak);
}

void CurrencyUI::OnSoulsCollected(LargeNumber amount) {
    const float factor = SoulsProperty::Instance()->CompanionBonusMultiplier();
    Collect(_souls, amount, factor, factor > NEGLIGIBLE_FACTOR);
}

void CurrencyUI::Collect(Tally& tally, LargeNumber amount, float bonusFactor, bool showBonus) {
    tally.amount += amount;
    tally.line->SetVisible(tally.amount >= 1);
    tally.amountUI->SetText("+" + Extensions::ToStringFormatted(tally.amount, true, 2));
    // The pattern writes nothing for a bonus that rounds to 0%, which would leave a bare "(+%)".
    const std::string percent = FormatNumber((bonusFactor - 1) * 100, "#");
    tally.bonusUI->SetText("(+" + percent + "%)").SetVisible(showBonus && !percent.empty());
    tally.expiry.Stop();
    tally.expiry = After(Seconds{TIMER_MAX}, [&tally] { Reset(tally); });
    tally.feedback.Play(tally.line->GetObject());
}

void CurrencyUI::Reset(Tally& tally) {
    tally.amount = 0;
    tally.line->SetVisible(false);
}

}  // namespace soulstride
