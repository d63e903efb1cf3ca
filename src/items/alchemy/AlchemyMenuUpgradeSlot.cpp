/*
 * Builds and refreshes the row of one upgrade. OnCreated lays out the widgets and keeps pointers
 * to those that change; UpdateUI derives everything shown from the controller's current count and
 * balances. Buy asks the controller to make the purchase and does not redraw by itself: the
 * refresh arrives through OnPurchasedUpgrade.
 */
#include "items/alchemy/AlchemyMenuUpgradeSlot.h"

#include <fmt/format.h>

#include "core/save/SaveSystem.h"
#include "engine/effects/Effect.h"
#include "items/alchemy/AlchemyController.h"

namespace soulstride {

namespace {

constexpr float PRICE_WIDTH = 200;

}  // namespace

void AlchemyMenuUpgradeSlot::OnCreated() {
    _background = GetObject().Get<Image>();
    Widget& row = *_background;
    Kit::DiscIcon(row, _upgrade.icon);
    Kit::Caption(row, _upgrade.description, Theme::LABEL.Sized(24)).Grow();
    _bonusUI = &row.Add<Text>("Bonus", Theme::GAIN.Sized(28)).Align(At::RIGHT);
    _bonusUI->Width(90);
    _countUI = Kit::Bar(row, "Count", Kit::Fill::GEM);
    _countUI.bar->Width(170);

    _button = &Kit::PlainButton(row, "Purchase", Kit::Tone::BUY);
    _button->Row().Gather(At::CENTER).Size(PRICE_WIDTH, Theme::TOUCH);
    _button->onClick.Subscribe(this, &AlchemyMenuUpgradeSlot::Buy);
    _priceUI = AlchemyPointsUI(*_button, Theme::ON_BUTTON, 44);
    _completeUI = &row.Add("Complete").Width(PRICE_WIDTH);
    Kit::Icon(*_completeUI, "icons/ui/check", 56);
    // Each row listens, not just the one bought, since spending points can make other rows
    // unaffordable.
    AlchemyController::Instance()->OnPurchasedUpgrade.Subscribe(this, &AlchemyMenuUpgradeSlot::UpdateUI);
}

void AlchemyMenuUpgradeSlot::UpdateUI() {
    const int count = AlchemyController::Instance()->GetUpgradeCount(_upgrade);
    _countUI.label->SetText(fmt::format("{}/{}", count, _upgrade.maxCount));
    // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0. The
    // divisor is above zero because AlchemyUpgradeSO::Members requires a positive maxCount.
    _countUI.bar->SetValue(static_cast<float>(count) / static_cast<float>(_upgrade.maxCount));
    _bonusUI->SetText(_upgrade.isPercentage ? _upgrade.BonusAsPercentageText(count)
                                            : fmt::format("{:g}", _upgrade.valuePerCount * static_cast<float>(count)));

    const bool complete = count >= _upgrade.maxCount;
    _background->sprite = complete ? "ui/kit/row_highlight" : "ui/kit/row";
    _completeUI->SetVisible(complete);
    _button->SetVisible(!complete);

    // Puts the whole price in one currency and leaves the others at zero, which the hiding of
    // zeros below then removes from the button.
    const auto price = AlchemyPoints::Of(_upgrade.currency, static_cast<float>(_upgrade.Price(count)));
    const bool affordable = AlchemyController::Instance()->GetTotalPoints().Covers(price);
    _priceUI.UpdateUI(price, true);
    // The label is reused between refreshes, so the red has to be taken back explicitly once the
    // price can be paid.
    affordable ? _priceUI.ResetFontColor(_upgrade.currency) : _priceUI.SetFontColor(Theme::RED, _upgrade.currency);
    // It only looks dull, so that a press can still be answered with a shake.
    _button->sprite = affordable ? Kit::Skin(Kit::Tone::BUY) : _button->disabledSprite;
}

void AlchemyMenuUpgradeSlot::Buy() {
    if (AlchemyController::Instance()->TryPurchaseUpgrade(_upgrade)) {
        PlayEffect("workshop/alchemy", _countUI.bar->GetObject());
        // Saved only after a successful purchase; a refusal changes nothing worth writing.
        SaveSystem::Instance()->Save();
    } else {
        PlayEffect("refusal", _button->GetObject());
    }
}

}  // namespace soulstride
