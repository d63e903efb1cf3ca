#pragma once

#include "engine/widgets/Controls.h"

namespace soulstride {

struct ItemSO;

/// A place in the inventory screen. It is named after the item in it.
class InventorySlot : public Button {
public:
    void UpdateUI(const ItemSO& item, int count);
    void ResetSlot();
    void SetSelected(bool selected);
    void ShowInfoOnClick() const;

    bool IsEmpty() const { return _item == nullptr; }
    const ItemSO* Item() const { return _item; }

private:
    virtual void AddContent(const ItemSO& item, int count) = 0;

    const ItemSO* _item = nullptr;
};

class InventorySlotMaterials final : public InventorySlot {
    void AddContent(const ItemSO& item, int count) override;
};

/// Shows no count.
class InventorySlotTools final : public InventorySlot {
    void AddContent(const ItemSO& item, int count) override;
};

}  // namespace soulstride
