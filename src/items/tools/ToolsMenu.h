#pragma once

#include <map>

#include "items/inventory/ItemName.h"
#include "ui/kit/Kit.h"

namespace soulstride {

/// The tools page: the three tools' panels side by side. It also puts each panel into the inventory.
class ToolsMenu final : public Component {
private:
    struct Card {
        Image* icon;
        Widget* info;
        /// Stands in for the panel until the hero has the tool.
        Widget* locked;
    };

    void OnCreated() override;
    void OnEnabled() override;
    template <class Info>
    void AddTool(Widget& cards, ItemName tool);

    std::map<ItemName, Card> _cards;
};

}  // namespace soulstride
