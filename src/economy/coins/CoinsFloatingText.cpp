#include "economy/coins/CoinsFloatingText.h"

#include <fmt/format.h>

#include "core/helpers/Extensions.h"
#include "items/loot/LootController.h"
#include "ui/kit/Kit.h"

namespace soulstride {

void CoinsFloatingText::OnCreated() {
    _container = &Kit::Across(*GetObject().Get<Widget>(), 6, "LootCoins").Place(At::CENTER);
    Kit::Icon(*_container, "icons/currency/coins", 46);
    _coinsUI = &_container->Add<Text>("Coins", Theme::ON_BUTTON.Sized(34)).SetColor(Theme::GOLD);
    _totalValueUI = &_container->Add<Text>("TotalValue", Theme::ON_BUTTON.Sized(24));
    _container->SetVisible(false);
    LootController::Instance()->OnLootDropped.Subscribe(this, &CoinsFloatingText::OnLootDropped);
}

void CoinsFloatingText::OnLootDropped(const LootInfo& loot) {
    if (loot.coinQuantity == Quantity::NORMAL || loot.coinQuantity == Quantity::EXTRA) {
        Show(fmt::format("+{}", loot.coins), "(" + Extensions::ToStringFormatted(loot.totalCoinValue, true, 2) + ")",
             loot.coinQuantity == Quantity::EXTRA ? _onEnableFeedbackExtraCoins : _onEnableFeedbackNormalCoins);
    }
}

void CoinsFloatingText::ShowNormal(const std::string& coins, const std::string& totalValue) {
    Show(coins, totalValue, _onEnableFeedbackNormalCoins);
}

void CoinsFloatingText::Show(const std::string& coins, const std::string& totalValue, Effect& feedback) {
    _onEnableFeedbackNormalCoins.Stop();
    _onEnableFeedbackExtraCoins.Stop();
    _container->SetVisible(true);
    _coinsUI->SetText(coins);
    _totalValueUI->SetText(totalValue);
    feedback.Play(_container->GetObject());
}

}  // namespace soulstride
