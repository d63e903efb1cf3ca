#pragma once

#include <vector>

#include "items/alchemy/AlchemyCounter.h"

namespace soulstride {

/// Where held items are turned into points. Nothing leaves the inventory before the button is pressed.
class AlchemyTable final : public AlchemyCounter {
public:
    AlchemyTable() : AlchemyCounter("Convert") {}

    /// Both move no more than there is.
    void AddItemToConvert(const ItemSO& item, int count);
    void RemoveItemConvert(const ItemSO& item, int count) { AddItemToConvert(item, -count); }

private:
    struct ConvertData {
        const ItemSO* item;
        int available;
        int convertCount;
    };

    void OnEnabled() override { ResetItemDictUpdateUI(); }
    void OnDisabled() override { Cancel(); }
    void ResetItemDictUpdateUI();
    void UpdateUI() override;
    void Deal() override;
    void Cancel() override;

    std::vector<ConvertData> _itemDict;
};

}  // namespace soulstride
