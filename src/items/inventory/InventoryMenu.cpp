/*
 * Builds the shelves of material and tool slots once, then refills them from the inventory each
 * time the tab is enabled. A tap on a slot leads through InventorySlot back to UpdateInfo, which
 * moves the highlight and switches the side panel between the description and a tool's own panel.
 * UpdateUI changes only the slots and UpdateInfo only the selection and the panel, so a full
 * refresh needs both, in that order.
 */
#include "items/inventory/InventoryMenu.h"

#include <algorithm>
#include <array>

#include "engine/data/Enums.h"
#include "engine/effects/Effect.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventorySlot.h"

namespace soulstride {

namespace {

constexpr int COLUMNS = 6;
// Three full rows of six columns.
constexpr int MATERIAL_SLOTS = 18;
constexpr float SLOT_HEIGHT = 116;
constexpr float INFO_WIDTH = 380;
constexpr std::array TOOLS{ItemName::Pickaxe, ItemName::Hammer, ItemName::Cauldron};
/// These come first; the others follow in the order in which they were gained.
constexpr std::array MATERIAL_ORDER{ItemName::CopperOre,  ItemName::IronOre,     ItemName::GoldOre,
                                    ItemName::ScrapMetal, ItemName::CopperIngot, ItemName::IronIngot,
                                    ItemName::GoldIngot,  ItemName::PoisonFang};

// Works on a copy of the stacks, so filtering and sorting leave the inventory's own order alone.
// Stacks beyond the number of slots are not shown, and slots beyond the number of stacks are
// reset.
void FillSlots(const std::vector<InventorySlot*>& slots, ItemType type) {
    std::vector<Inventory::Stack> stacks = Inventory::Instance()->Items();
    std::erase_if(stacks, [type](const Inventory::Stack& stack) { return stack.item->itemType != type; });
    // The sort key is the position in MATERIAL_ORDER. Items not listed there all get its end, and
    // the stable sort keeps them in the order of the store: Stone, IronOre, Bone, CopperOre
    // becomes CopperOre, IronOre, Stone, Bone.
    std::ranges::stable_sort(stacks, {}, [](const Inventory::Stack& stack) {
        return std::ranges::find(MATERIAL_ORDER, stack.item->itemName);
    });
    for (std::size_t i = 0; i < slots.size(); ++i) {
        i < stacks.size() ? slots[i]->UpdateUI(*stacks[i].item, stacks[i].count) : slots[i]->ResetSlot();
    }
}

}  // namespace

void InventoryMenu::OnCreated() {
    Widget& body = Kit::Across(*GetObject().Get<Widget>(), 14, "Inventory").Grow();
    Widget& shelves = Kit::Down(body, 4, "Shelves").Gather(At::TOP).Grow();
    _materialSlots = BuildSlots<InventorySlotMaterials>(shelves, "Inventory/Materials", MATERIAL_SLOTS);
    // One slot for each entry of TOOLS, so a longer list also gets its slots and its panels.
    _toolSlots = BuildSlots<InventorySlotTools>(shelves, "Inventory/Tools", static_cast<int>(TOOLS.size()));
    BuildInfo(body);
}

template <class Slot>
std::vector<InventorySlot*> InventoryMenu::BuildSlots(Widget& parent, std::string titleKey, int count) {
    Kit::Caption(parent, std::move(titleKey), Theme::LABEL.Sized(24)).SetColor(Theme::LILAC).Height(38);
    Widget& grid = parent.Add("Slots").Grid(COLUMNS, 6);
    std::vector<InventorySlot*> slots;
    for (int i = 0; i < count; ++i) {
        InventorySlot& slot = grid.Add<Slot>("EmptySlot");
        slot.Height(SLOT_HEIGHT);
        slot.clickSound = "button";
        // The icon is read through the menu at the time of the click, which is why the slots can
        // be built before BuildInfo has set it.
        slot.onClick.Subscribe(this, [this, &slot] {
            slot.ShowInfoOnClick();
            // Follows ShowInfoOnClick, so that the punch plays on the icon of the item just
            // chosen.
            PlayEffect("punch", _infoIcon->GetObject());
        });
        slots.push_back(&slot);
    }
    return slots;
}

void InventoryMenu::BuildInfo(Widget& parent) {
    Widget& panel = Kit::Card(parent, "ItemInfo").Padding(20, 18).Width(INFO_WIDTH);
    _infoTitleUI = &panel.Add<Text>("Title", Theme::HEADING.Sized(34)).Align(At::CENTER);
    _description = &Kit::Down(panel, 20, "Description").Gather(At::TOP).Padding(0, 20).Grow();
    _infoIcon = &Kit::DiscIcon(*_description, {}, 170);
    _infoUI = &_description->Add<Text>("Info", Theme::BODY).Align(At::TOP);
    // These are the only keys of the map, and ToolPanel looks them up with at(), which throws for
    // any other item or before this has run.
    for (const ItemName tool : TOOLS) {
        _toolPanels[tool] = &Kit::Down(panel, 8, std::string(EnumName(tool)) + "Panel").Grow();
        _toolPanels[tool]->SetVisible(false);
    }
}

void InventoryMenu::OnEnabled() {
    // Refilling resets each slot's highlight, so the selection has to be set after it.
    UpdateUI();
    UpdateInfo(nullptr);
}

void InventoryMenu::UpdateUI() {
    FillSlots(_materialSlots, ItemType::Material);
    FillSlots(_toolSlots, ItemType::Tool);
}

// Selects by definition pointer. With null the empty slots match as well, but SetSelected gives an
// empty slot the same sprite either way.
void InventoryMenu::UpdateInfo(const ItemSO* item) {
    for (InventorySlot* slot : GetObject().GetAllInChildren<InventorySlot>()) {
        slot->SetSelected(slot->Item() == item);
    }
    for (const auto& [tool, panel] : _toolPanels) {
        panel->SetVisible(item && item->itemName == tool);
    }
    // The description and the tool panels share the card: a material or null shows the
    // description, a tool hides it in favour of its panel.
    _description->SetVisible(!item || item->itemType == ItemType::Material);
    _infoTitleUI->SetText(item ? item->LocalizedName() : "Info");
    _infoIcon->sprite = item ? item->icon : "icons/menu/inventory";
    _infoUI->SetText(item ? item->LocalizedInfo() : Localize("Inventory/TapOnItemToDisplay"));
}

}  // namespace soulstride
