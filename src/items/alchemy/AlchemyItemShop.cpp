/*
 * Sells items for points through a cart. Each change to the cart goes through `UpdateUI`, which
 * rebuilds the picked rows, sums the price and marks the currencies that fall short. `Deal` spends
 * the price first, then hands over the items and empties the cart.
 */
#include "items/alchemy/AlchemyItemShop.h"

#include <algorithm>

#include "core/numbers/Saturating.h"
#include "engine/data/Assets.h"
#include "engine/effects/Effect.h"
#include "items/alchemy/AlchemyController.h"
#include "items/inventory/Inventory.h"

namespace soulstride {

AlchemyItemShop::Tuning& AlchemyItemShop::Tuning::Load() {
    return Assets().Load<Tuning>("alchemy/shop");
}

void AlchemyItemShop::Tuning::Members(Record& record) {
    record("purchasePriceFactor", purchasePriceFactor);
    record.Require(purchasePriceFactor > 1, "an item must cost more than it is worth");
}

// Starts from the item's bare worth, without the shares that `CalculatePoints` adds. Ten items
// worth 2 forest points each, at a factor of 1.5, cost 30.
AlchemyPoints AlchemyItemShop::Price(const ItemSO& item, int count) {
    const AlchemyPoints worth{item.alchemyPointsForest, item.alchemyPointsCoast, item.alchemyPointsCavern};
    return worth * static_cast<float>(count) * Tuning::Load().purchasePriceFactor;
}

AlchemyPoints AlchemyItemShop::CartPrice() const {
    AlchemyPoints total;
    for (const auto& [item, count] : _cartDict) {
        total += Price(*item, count);
    }
    return total;
}

void AlchemyItemShop::OnEnabled() {
    _offerList->Clear();
    for (const ItemName name : ITEM_ORDER) {
        if (const ItemSO* item = Inventory::GetItemSO(name)) {
            AddRow(*_offerList, *item, 0, Price(*item, 1), {1, 10}, [this, item](int n) { AddItemToCart(*item, n); });
        }
    }
    UpdateUI();
}

// Entries are matched by the item's address, and a new one starts at 0 so that both cases share
// the addition. An entry that ends at 0 or below is dropped: 3 with an amount of -10 gives -7 and
// goes. `entry` mustn't be used after the erase.
void AlchemyItemShop::AddItemToCart(const ItemSO& item, int amount) {
    const auto found = std::ranges::find(_cartDict, &item, &CartEntry::item);
    CartEntry& entry = found == _cartDict.end() ? _cartDict.emplace_back(CartEntry{&item, 0}) : *found;
    entry.count = SaturatingAdd(entry.count, amount);
    std::erase_if(_cartDict, [](const CartEntry& line) { return line.count <= 0; });
    UpdateUI();
}

void AlchemyItemShop::UpdateUI() {
    _pickList->Clear();
    for (const CartEntry& entry : _cartDict) {
        const ItemSO& item = *entry.item;
        AddRow(*_pickList, item, entry.count, Price(item, entry.count), {-1, -10},
               [this, &item](int n) { RemoveFromCart(item, n); });
    }
    const AlchemyPoints price = CartPrice();
    ShowTotal(price);
    // Has to follow `ShowTotal`, which would enable the deal button again.
    MarkWhatIsTooDear(price);
}

// The colour is reset first, so a currency that has become affordable loses its red. A price equal
// to the balance passes, while one currency that falls short is enough to block the deal.
void AlchemyItemShop::MarkWhatIsTooDear(const AlchemyPoints& price) {
    for (const AlchemyPointsType currency : ALCHEMY_CURRENCIES) {
        _totalUI.ResetFontColor(currency);
        if (price[currency] > AlchemyController::Instance()->GetTotalPoints()[currency]) {
            _totalUI.SetFontColor(Theme::RED, currency);
            PlayEffect("refusal", _totalUI.Value(currency).group->GetObject());
            _dealButton->SetInteractable(false);
        }
    }
}

void AlchemyItemShop::Deal() {
    // A refused price leaves the cart as it was.
    if (!AlchemyController::Instance()->TrySpend(CartPrice())) {
        return;
    }
    for (const auto& [item, count] : std::exchange(_cartDict, {})) {
        // Unannounced, or a bought item would pay points and cauldron experience like a found one.
        Inventory::Instance()->AddItem(item, count, false, true);
    }
    UpdateUI();
    CloseDeal();
}

}  // namespace soulstride
