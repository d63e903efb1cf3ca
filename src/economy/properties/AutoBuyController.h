#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

/// Once a second of real time, buys as many levels as the coins allow of every unlocked property whose switch is on, in
/// the order of the hero's page. It asks for no save.
class AutoBuyController final : public Component {
private:
    void OnStarted() override;
    void Tick() override;

    float _autoBuyTimer = 0;
};

}  // namespace soulstride
