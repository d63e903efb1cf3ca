#pragma once

#include "engine/widgets/Controls.h"

namespace soulstride {

struct ItemSO;

/// A place in the inventory screen, for a material with its count or for a tool. It is named after the item in it.
class InventorySlot final : public Button {
public:
    void UpdateUI(const ItemSO& item, int count);
    void ResetSlot();
    void SetSelected(bool selected);

    bool IsEmpty() const { return _item == nullptr; }
    const ItemSO* Item() const { return _item; }

private:
    const ItemSO* _item = nullptr;
};

}  // namespace soulstride
