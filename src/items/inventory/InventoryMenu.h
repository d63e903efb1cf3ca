#pragma once

#include <map>
#include <vector>

#include "items/inventory/ItemName.h"
#include "ui/kit/Kit.h"

namespace soulstride {

class InventorySlot;
struct ItemSO;

/// The inventory tab: the held materials and tools, beside a panel that tells about the one tapped last.
class InventoryMenu final : public Component, public Single<InventoryMenu> {
public:
    void UpdateUI();
    /// Null shows how to get at an item's description.
    void UpdateInfo(const ItemSO* item);

    /// An empty column of about 340 × 440 for a tool's own panel, active exactly while that tool is selected.
    Widget& ToolPanel(ItemName tool) const { return *_toolPanels.at(tool); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    template <class Slot>
    std::vector<InventorySlot*> BuildSlots(Widget& parent, std::string titleKey, int count);
    void BuildInfo(Widget& parent);

    std::vector<InventorySlot*> _materialSlots;
    std::vector<InventorySlot*> _toolSlots;
    Text* _infoTitleUI = nullptr;
    Image* _infoIcon = nullptr;
    Text* _infoUI = nullptr;
    Widget* _description = nullptr;
    std::map<ItemName, Widget*> _toolPanels;
};

}  // namespace soulstride
