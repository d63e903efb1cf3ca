/*
 * Keeps a cart of items and counts. Removing is adding a negative amount, so both directions go
 * through AddItemToCart, and disabling the component empties the cart through Cancel.
 */
#pragma once

#include <vector>

#include "items/alchemy/AlchemyCounter.h"

namespace soulstride {

/// Where points buy items, through a cart, at a multiple of what the items are worth.
class AlchemyItemShop final : public AlchemyCounter {
public:
    /// `assets/data/alchemy/shop.json`.
    struct Tuning {
        float purchasePriceFactor = 1;

        static Tuning& Load();
        void Members(Record& record);
    };

    AlchemyItemShop() : AlchemyCounter("Buy") {}

    void AddItemToCart(const ItemSO& item, int amount);
    void RemoveFromCart(const ItemSO& item, int amount) { AddItemToCart(item, -amount); }

private:
    struct CartEntry {
        // Points at the item instead of copying it, so the item has to outlive the entry.
        const ItemSO* item;
        int count;
    };

    static AlchemyPoints Price(const ItemSO& item, int count);
    AlchemyPoints CartPrice() const;

    void OnEnabled() override;
    void OnDisabled() override { Cancel(); }
    void UpdateUI() override;
    void MarkWhatIsTooDear(const AlchemyPoints& price);
    void Deal() override;
    // Drops the cart without redrawing it.
    void Cancel() override { _cartDict.clear(); }

    std::vector<CartEntry> _cartDict;
};

}  // namespace soulstride
