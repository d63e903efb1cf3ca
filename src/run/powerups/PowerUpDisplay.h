#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "run/powerups/PowerUpType.h"
#include "ui/kit/Kit.h"

namespace soulstride {

struct PowerUpData;

/// The list of active power-ups, each with its value and its remaining seconds. It fills the column on its object.
class PowerUpDisplay final : public Component, public Single<PowerUpDisplay> {
public:
    void UpdateUI(const PowerUpData& powerUp);
    void Remove(const PowerUpData& powerUp);

private:
    std::map<PowerUpType, Kit::IconAmount> _texts;
};

}  // namespace soulstride
