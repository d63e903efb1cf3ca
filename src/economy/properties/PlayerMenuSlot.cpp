/*
 * Builds a property's row and redraws it whenever the coins or the property change. An unlocked
 * property shows its offer, a locked one an overlay in its place. The buy button passes the
 * purchase to the property, whose event leads back to the redraw. The switch for automatic buying
 * is kept in the preferences, apart from the save.
 */
#include "economy/properties/PlayerMenuSlot.h"

#include <fmt/format.h>

#include "combat/health/HealthSystem.h"
#include "core/helpers/Extensions.h"
#include "core/save/SaveSystem.h"
#include "economy/properties/CpsProperty.h"
#include "economy/properties/PropertyLook.h"
#include "economy/properties/SoulsProperty.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/data/Preferences.h"
#include "engine/text/NumberFormat.h"
#include "run/hero/Player.h"

namespace soulstride {

using Extensions::ToStringFormatted;

namespace {

std::string Precise(LargeNumber value) {
    return ToStringFormatted(value, false, 2);
}

// Picks the figure by type, as not every property's own value is what the player should see.
// Chances are fractions, so 0.25 becomes 25 percent. Health puts the current hit points before the
// maximum, while income and souls come from their own classes with further bonuses.
std::string TotalOf(const AbstractBulkProperty& property) {
    switch (property.PropertyType()) {
        case BulkPropertyType::CRIT_CHANCE:
        case BulkPropertyType::BLOCKING:
            return Precise(property.GetModifiedValue() * 100) + "%";
        case BulkPropertyType::HEALTH:
            return ToStringFormatted(Player::Instance()->GetHealthSystem()->CurrentHP()) + "/" +
                   ToStringFormatted(property.GetModifiedValue());
        case BulkPropertyType::CPS:
            return ToStringFormatted(CpsProperty::Instance()->Cps());
        case BulkPropertyType::SOULS:
            return ToStringFormatted(SoulsProperty::Instance()->SoulValue());
        default:
            return ToStringFormatted(property.GetModifiedValue());
    }
}

}  // namespace

void PlayerMenuTotalStatSlot::UpdateUI(const AbstractBulkProperty& property) {
    GetObject().Get<Text>()->SetText(TotalOf(property));
}

// The widgets are built before the subscriptions, because `UpdateUI` uses their pointers without
// checking them.
void PlayerMenuSlot::OnCreated() {
    Widget& row = *GetObject().Get<Widget>();
    Kit::DiscIcon(row, LookOf(_bulkProperty.PropertyType()).icon);
    // Everything about the purchase sits under this one widget, so a single visibility change
    // swaps it for the lock overlay.
    _content = &Kit::Across(row, 14, "Offer").Grow();
    BuildName(*_content);
    BuildStars(*_content);
    BuildControls(*_content);
    BuildUnlockOverlay(row);
    CurrencyController::Instance()->onCoinsChanged.Subscribe(this, &PlayerMenuSlot::UpdateUI);
    _bulkProperty.UpdateUI.Subscribe(this, &PlayerMenuSlot::UpdateUI);
}

void PlayerMenuSlot::BuildName(Widget& row) {
    Widget& group = Kit::Down(row, 2, "Name").Grow().Gather(At::LEFT);
    Kit::Caption(group, LookOf(_bulkProperty.PropertyType()).titleKey, Theme::LABEL).Height(36);
    Widget& values = Kit::Across(group, 12).Height(34);
    // The width has a lower and an upper bound, so the gain beside it shifts less as the number
    // grows.
    Widget& total = values.Add<Text>("Total", Theme::VALUE).Limit({112, 0}, {226, 0});
    _totalStatSlot = &total.GetObject().Add<PlayerMenuTotalStatSlot>();
    _amountUI = &values.Add<Text>("Gain", Theme::GAIN);
    _amountUI->Grow();
}

void PlayerMenuSlot::BuildStars(Widget& row) {
    _totalUpgradeCountUI = &row.Add<Text>("Count", Theme::GAIN).SetColor(Theme::LILAC).Align(At::CENTER);
    _totalUpgradeCountUI->Width(72);
    Widget& stars = Kit::Across(row, 6, "Stars");
    _star = &Kit::Icon(stars, "icons/ui/star", 40);
    _bonusProgressUI = Kit::Bar(stars, "StarProgress", Kit::Fill::GOLD);
    _bonusProgressUI.bar->Width(150);
    _bonusPercentageUI = &_bonusProgressUI.bar->Add<Text>("StarBonus", Theme::VALUE.Sized(22)).Align(At::CENTER);
    _bonusPercentageUI->Anchor(At::TOP, At::BOTTOM).Size(150, 26);
}

void PlayerMenuSlot::BuildControls(Widget& row) {
    _autoBuyToggle = &Kit::Switch(row, "AutoBuy", "Properties/Auto");
    // The choice is stored and flushed with each change, so it doesn't wait for a save of the
    // game.
    _autoBuyToggle->onValueChanged.Subscribe(this, [this](bool on) {
        Preferences().SetInt(PreferenceKey(), on ? 1 : 0);
        Preferences().Flush();
    });

    _upgradeButton = &Kit::PlainButton(row, "Buy", Kit::Tone::BUY);
    _upgradeButton->Size(224, Theme::TOUCH).Row(6).Padding({20, 10, 14, 10});
    _upgradeButton->clickSound.clear();  // The purchase has a sound of its own.
    _upgradeButton->onClick.Subscribe(this, &PlayerMenuSlot::Buy);
    Kit::Icon(*_upgradeButton, "icons/currency/coin", 42);
    Widget& texts = Kit::Down(*_upgradeButton, 0).Grow().Gather(At::CENTER);
    _priceUI = &texts.Add<Text>("Price", Theme::ON_BUTTON).Align(At::CENTER);
    _bulkSizeUI = &texts.Add<Text>("Levels", Theme::ON_BAR.Sized(22)).Align(At::CENTER);
}

void PlayerMenuSlot::BuildUnlockOverlay(Widget& row) {
    _unlockOverlay = &Kit::Across(row, 14, "Locked").Grow().Padding({0, 0, 20, 0});
    Kit::Caption(*_unlockOverlay, LookOf(_bulkProperty.PropertyType()).titleKey, Theme::LABEL)
        .SetColor(Theme::LILAC)
        .Grow();
    Kit::Caption(*_unlockOverlay, "Properties/Locked", Theme::NOTE);
    Kit::Icon(*_unlockOverlay, "icons/ui/lock", 48);
}

// The star count is taken over before the redraw, so stars earned while the row was hidden don't
// set off the effect when it opens.
void PlayerMenuSlot::OnEnabled() {
    _shownStars = _bulkProperty.BonusStarsCount();
    UpdateUI();
}

void PlayerMenuSlot::UpdateUI() {
    // The events keep coming while the row is hidden; `OnEnabled` makes up for the skipped
    // redraws.
    if (!IsRunning()) {
        return;
    }
    // Both lines ask the same question, so exactly one of the two widgets is visible.
    _content->SetVisible(_bulkProperty.IsFeatureUnlocked());
    _unlockOverlay->SetVisible(!_bulkProperty.IsFeatureUnlocked());
    _totalStatSlot->UpdateUI(_bulkProperty);
    _totalUpgradeCountUI->SetText(_bulkProperty.GetCurrentCount().ToFixed(0) + "x");
    UpdateOffer();
    UpdateStars();
}

void PlayerMenuSlot::UpdateOffer() {
    const int levels = _bulkProperty.GetBulkSizeInt();
    // What the bulk adds at the stars already earned: 10 levels of 1 each with a star bonus of 0.5
    // show 15.
    LargeNumber gain = _bulkProperty.ValuePerCount() * levels * (1 + _bulkProperty.BonusValuePercentage());
    if (_bulkProperty.PropertyType() == BulkPropertyType::CPS) {
        // The income's total includes the coin bonus, so its gain must too, or the two figures
        // wouldn't compare.
        gain = CurrencyController::WithCoinBonus(gain);
    }
    _amountUI->SetText("(+" + Precise(gain) + ")");
    _priceUI->SetText(ToStringFormatted(_bulkProperty.GetPrice()));
    _bulkSizeUI->SetText(fmt::format("{}x", levels));
    // Depends on the coins, which is why the row also listens to the wallet.
    _upgradeButton->SetInteractable(_bulkProperty.CanPurchase());
}

void PlayerMenuSlot::UpdateStars() {
    const double progress = _bulkProperty.GetBonusProgress(), limit = _bulkProperty.GetBonusBonusLimit();
    // The tuning demands a limit of at least 1, so this can't divide by 0. `SetCount` leaves the
    // progress below the limit: 10 of 25 fills 0.4 of the bar.
    _bonusProgressUI.bar->SetValue(static_cast<float>(progress / limit));
    _bonusProgressUI.label->SetText(fmt::format("{}/{}", progress, limit));
    _bonusPercentageUI->SetText("+" + FormatNumber(_bulkProperty.BonusValuePercentage() * 100, "0.##") + "%");
    const double stars = _bulkProperty.BonusStarsCount();
    _star->sprite = stars > 0 ? "icons/ui/star" : "icons/ui/star_empty";
    // The exchange stores the new count in either case, so a star is celebrated once. After an
    // ascension the count falls to 0 without the effect, and the next star counts as new again.
    if (stars > std::exchange(_shownStars, stars)) {
        _onStarFeedback.Play(_star->GetObject());
    }
}

void PlayerMenuSlot::Buy() {
    _bulkProperty.OnUpgradeButtonClick();
    // Comes after the purchase, so that the save holds the new level count.
    SaveSystem::Instance()->Save();
    _onPurchaseFeedback.Play(_upgradeButton->GetObject());
}

void PlayerMenuSlot::LoadAutoBuyToggle() {
    // Without a stored choice the default of 0 leaves the switch off.
    _autoBuyToggle->SetOn(Preferences().GetInt(PreferenceKey(), 0) == 1, false);
}

std::string PlayerMenuSlot::PreferenceKey() const {
    // Each property has its own key, taken from the enumerator's name; renaming one would lose the
    // player's stored choice.
    return std::string(EnumName(_bulkProperty.PropertyType()));
}

}  // namespace soulstride
