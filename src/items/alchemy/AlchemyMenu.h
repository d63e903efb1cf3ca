#pragma once

#include <vector>

#include "items/alchemy/AlchemyPointsUI.h"

namespace soulstride {

/// The alchemy page. Its header shows the balances and switches between the conversion table, the item shop and the
/// upgrades; each of those refreshes when it is shown.
class AlchemyMenu final : public Component {
public:
    /// The balances.
    void UpdateUI();

private:
    struct Section {
        Button* tab;
        Widget* body;
    };

    void OnCreated() override;
    void OnEnabled() override { UpdateUI(); }
    Widget& AddSection(const std::string& name, Sprite icon);
    void Select(const Widget& body);

    AlchemyPointsUI _totalPointsUI;
    std::vector<Section> _sections;
};

}  // namespace soulstride
