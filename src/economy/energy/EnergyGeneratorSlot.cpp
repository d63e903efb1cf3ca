/*
 * Builds the row of one tier and refreshes it from the generator, which stays the only holder of
 * the numbers. The constructor lays out the icon, the details with the upgrade button, and a lock
 * overlay; UpdateUI then decides which of the last two shows. A click leads to TryBuyUpgrade,
 * which pays by wallet or inventory and then books the upgrade.
 */
#include "economy/energy/EnergyGeneratorSlot.h"

#include <fmt/format.h>

#include "core/helpers/Extensions.h"
#include "core/save/SaveSystem.h"
#include "economy/energy/EnergyController.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/effects/Effect.h"
#include "items/inventory/Inventory.h"

namespace soulstride {

namespace {

using Extensions::ToStringFormatted;
using PaidIn = EnergyGenerator::Currency;

/// Tier 0 is the energy itself.
Sprite TierIcon(int tier) {
    // Tier 0 comes up when the first tier asks for the icon of what it produces.
    return tier == 0 ? std::string("icons/currency/energy") : fmt::format("icons/features/generator{}", tier);
}

Sprite PriceIcon(const EnergyGenerator::UpgradeCost& cost) {
    if (cost.currency == PaidIn::Item) {
        return Inventory::GetItemSO(cost.item)->icon;
    }
    return cost.currency == PaidIn::Coins ? "icons/currency/coin" : "icons/currency/soul_stone";
}

}  // namespace

EnergyGeneratorBuyButtonUI::EnergyGeneratorBuyButtonUI(Widget& parent, const EnergyGenerator& generator)
    : _generator(generator), _button(Kit::PlainButton(parent, "Upgrade", Kit::Tone::BUY)) {
    _button.Column().Gather(At::CENTER).Padding(10, 8).Size(240, Theme::TOUCH);
    // The bonus is a fraction: 0.05 reads "+5%" and 1 reads "+100%". It is fixed by the design, so
    // this label is written once.
    const int percent = static_cast<int>(_generator.BonusPercentPerUpgrade() * 100);
    Kit::Label(_button, Theme::ON_BUTTON, fmt::format("+{}%", percent)).Align(At::CENTER);
    const Kit::IconAmount price = Kit::Amount(_button, PriceIcon(_generator.Cost()), Theme::ON_BAR, 28);
    price.group->Gather(At::CENTER);
    // Only the amount changes later, so it is the one part of the price that is kept for UpdateUI.
    _priceUI = price.amount;
}

void EnergyGeneratorBuyButtonUI::UpdateUI() const {
    const EnergyGenerator::UpgradeCost& cost = _generator.Cost();
    if (cost.currency == PaidIn::Item) {
        const int held = Inventory::Instance()->GetItemCount(cost.item);
        _button.SetInteractable(held >= cost.itemCount);
        // Shows what is held against what is needed, so 7 of 10 ingots read "7/10" and leave the
        // button disabled.
        _priceUI->SetText(fmt::format("{}/{}", held, cost.itemCount));
        return;
    }
    const bool coins = cost.currency == PaidIn::Coins;
    const LargeNumber balance =
        coins ? CurrencyController::Instance()->Coins() : CurrencyController::Instance()->SoulStones();
    const LargeNumber price = _generator.NextUpgradeCost();
    // Coins are shown without decimals, soul stones with one. The comparison below uses the
    // unrounded numbers, so it can differ from what the rounded texts suggest.
    const int decimals = coins ? 0 : 1;
    _button.SetInteractable(balance >= price);
    _priceUI->SetText(ToStringFormatted(balance, true, decimals) + "/" + ToStringFormatted(price, true, decimals));
}

EnergyGeneratorSlot::EnergyGeneratorSlot(Widget& parent, int tier)
    : _generator(EnergyController::Instance()->Generator(tier)),
      _row(Kit::Row(parent, fmt::format("Generator{}", tier))) {
    _row.Row(12).Padding({14, 8, 10, 8}).Height(106);
    Kit::DiscIcon(_row, TierIcon(tier));
    // The cycle and the button share this one widget, so that a locked tier can hide both at once.
    _details = &Kit::Across(_row, 14, "Details").Grow();
    BuildCycle(*_details, tier);
    // The button is held in an optional because its parent exists only from here on. The
    // subscription keeps the slot's address, so a slot must stay where it was built.
    _buyButton.emplace(*_details, _generator).GetButton().onClick.Subscribe(this, &EnergyGeneratorSlot::TryBuyUpgrade);
    BuildOverlay(tier);
}

void EnergyGeneratorSlot::BuildCycle(Widget& row, int tier) {
    Widget& lines = Kit::Down(row, 6).Gather(At::CENTER).Grow();
    Widget& title = Kit::Across(lines, 12);
    Kit::Caption(title, fmt::format("Energy/Generator{}", tier), Theme::LABEL.Sized(26));
    Widget& count = Kit::Across(title, 4);
    Kit::Label(count, Theme::NOTE, "×");
    _countUI = &count.Add<Text>("Count", Theme::VALUE.Sized(26));
    Kit::Spacer(title);
    _percentageUI = &title.Add<Text>("Percentage", Theme::NOTE);

    Widget& cycle = Kit::Across(lines, 8);
    const Kit::LabeledBar bar = Kit::Bar(cycle, "Cycle", Kit::Fill::SOUL);
    // Set once, since a generator's duration can't change.
    bar.label->SetText(fmt::format("{} s", _generator.Duration()));
    _cycleUI = bar.bar;
    _cycleUI->Grow();
    Kit::Icon(cycle, "icons/ui/arrow_right", 22);
    // Shows the icon of the tier below, which is what this one makes: tier 3 shows generator 2,
    // and tier 1 shows energy.
    const Kit::IconAmount output = Kit::Amount(cycle, TierIcon(tier - 1), Theme::GAIN, 34);
    output.group->Width(130);
    _outputUI = output.amount;
}

void EnergyGeneratorSlot::BuildOverlay(int tier) {
    const Kit::IconAmount overlay = Kit::Amount(_row, "icons/ui/lock", Theme::NOTE.Sized(24), 44);
    _unlockOverlay = &overlay.group->Row(14).Grow();
    // The text is computed by a function because the combined level keeps changing. Tier and
    // threshold are captured by value, so it doesn't depend on the slot.
    overlay.amount
        ->Bind([tier, level = _generator.UnlockTotalLevel()] {
            // The first tier opens through the tree's feature, not through world levels, so it
            // needs a text of its own.
            if (tier == 1) {
                return Localize("Energy/UnlockInTree");
            }
            return Localize("UnlockTotalWorldLevel",
                            {Named("level", level),
                             Named("currentTotalLevel", EnergyController::CombinedWorldLevels().ToString())});
        })
        .Grow();
}

void EnergyGeneratorSlot::UpdateUI() const {
    // Exactly one of the overlay and the details is visible. The values below are refreshed even
    // while they are hidden.
    _unlockOverlay->SetVisible(!_generator.IsUnlocked());
    _details->SetVisible(_generator.IsUnlocked());
    _cycleUI->SetValue(_generator.Ratio());
    _countUI->SetText(ToStringFormatted(_generator.Count()));
    _outputUI->SetText(ToStringFormatted(_generator.Output(), true, 0));
    // The whole factor, not just the gain: one upgrade of 0.05 shows "105%".
    _percentageUI->SetText(fmt::format("{:.0f}%", _generator.Percentage() * 100));
    _buyButton->UpdateUI();
}

void EnergyGeneratorSlot::TryBuyUpgrade() {
    // Both ways of paying share this step, which must run only after the payment. It saves at
    // once, so that the upgrade is stored with what it cost.
    const auto upgrade = [this] {
        _generator.Upgrade();
        SaveSystem::Instance()->Save();
        PlayEffect("workshop/energy", _buyButton->GetButton().GetObject());
        UpdateUI();
    };
    const EnergyGenerator::UpgradeCost& cost = _generator.Cost();
    // Items have no counterpart among the wallet's currencies, so they are sorted out before the
    // mapping below.
    if (cost.currency != PaidIn::Item) {
        const Currency currency = cost.currency == PaidIn::Coins ? Currency::COINS : Currency::SOUL_STONES;
        CurrencyController::Instance()->Purchase(_generator.NextUpgradeCost(), currency, upgrade);
    } else if (Inventory::Instance()->RemoveItem(Inventory::GetItemSO(cost.item), cost.itemCount)) {
        // Reached only if the inventory reported that it removed the items.
        upgrade();
    }
}

}  // namespace soulstride
