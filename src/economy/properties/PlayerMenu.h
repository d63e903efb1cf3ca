#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace soulstride {

class PlayerMenuSlot;
class Text;
class Widget;

/// The hero's page of the tab menu: a row for each property, and what the hero does while the player is away.
class PlayerMenu final : public Component, public Single<PlayerMenu> {
public:
    /// `coinsUI` is the label in the page's header.
    explicit PlayerMenu(Text& coinsUI) : _coinsUI(coinsUI) {}

    /// From top to bottom.
    const std::vector<PlayerMenuSlot*>& Slots() const { return _slots; }

private:
    void OnCreated() override;
    void OnEnabled() override { UpdateCoins(); }
    void BuildOfflineRow(Widget& list);
    void UpdateCoins();

    Text& _coinsUI;
    std::vector<PlayerMenuSlot*> _slots;
};

}  // namespace soulstride
