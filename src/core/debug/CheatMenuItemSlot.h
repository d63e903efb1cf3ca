#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

struct ItemSO;

/// A row of the cheat menu that gives or takes one kind of item.
class CheatMenuItemSlot final : public Component {
public:
    explicit CheatMenuItemSlot(const ItemSO& item) : _item(item) {}

    void OnAddItemButtonClick(int amount) const;
    void RemoveAll() const;

private:
    void OnCreated() override;

    const ItemSO& _item;
};

}  // namespace soulstride
