#pragma once

#include <vector>

#include "progression/companions/CompanionSlot.h"

namespace soulstride {

/// The companions page: the hunter's and the miner's panel, or in place of either a hint at where to find him.
class CompanionMenu final : public Component {
private:
    struct Place {
        const BaseCompanion* companion;
        Widget* panel;
        Widget* hint;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void AddCompanion(Widget& row, BaseCompanion& companion, const CompanionSlot::Look& look);

    std::vector<Place> _places;
};

}  // namespace soulstride
