#pragma once

#include "engine/scene/Component.h"
#include "run/powerups/PowerUpType.h"
#include "run/segments/IResettable.h"

namespace soulstride {

/// A power-up that floats over the road until the hero touches it.
class PowerUp final : public Component, public IResettable {
public:
    /// Seconds that a pickup lasts.
    static constexpr float DURATION = 60;

    /// Makes `object` a pickup, with its picture and its collider.
    static void Build(Object& object, PowerUpType powerUpType);

    explicit PowerUp(PowerUpType powerUpType) : _powerUpType(powerUpType) {}

    void OnLevelSegmentReset() override;

private:
    void OnContactBegin(Collider& other) override;

    PowerUpType _powerUpType;
};

}  // namespace soulstride
