#include "items/tools/ToolsMenu.h"

#include "engine/data/Enums.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryMenu.h"
#include "items/tools/ToolInfo.h"

namespace soulstride {

void ToolsMenu::OnCreated() {
    Widget& cards = Kit::Across(*GetObject().Get<Widget>(), Theme::GAP, "Tools").Grow();
    AddTool<PickaxeInfo>(cards, ItemName::Pickaxe);
    AddTool<HammerInfo>(cards, ItemName::Hammer);
    AddTool<CauldronInfo>(cards, ItemName::Cauldron);
}

template <class Info>
void ToolsMenu::AddTool(Widget& cards, ItemName tool) {
    const std::string name(EnumName(tool));
    Widget& card = Kit::Card(cards, name + "Card").Padding(16).Grow();
    Image& icon = Kit::DiscIcon(card, Inventory::GetItemSO(tool)->icon, 132);
    Kit::Caption(card, "Item/" + name, Theme::HEADING).Align(At::CENTER);

    Widget& locked = Kit::Inset(card, "Locked").Column(14).Padding(24).Gather(At::CENTER).Grow();
    Kit::Icon(locked, "icons/ui/lock", 64);
    Kit::Caption(locked, "Tools/" + name + "Locked", Theme::NOTE).Align(At::CENTER);
    Widget& info = Kit::Down(card, 8, "Info").Grow();
    info.GetObject().Add<Info>();
    _cards[tool] = {&icon, &info, &locked};

    InventoryMenu::Instance()->ToolPanel(tool).GetObject().Add<Info>();
}

void ToolsMenu::OnEnabled() {
    for (const auto& [tool, card] : _cards) {
        const bool held = Inventory::Instance()->HasItem(tool, 1);
        card.icon->color = held ? WHITE : Theme::LILAC.WithAlpha(0.35f);
        card.info->SetVisible(held);
        card.locked->SetVisible(!held);
    }
}

}  // namespace soulstride
