#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

/// A place in a segment where a power-up sometimes floats.
class PowerUpSpawner final : public Component {
public:
    /// With `manualTrigger` it fills only through `SpawnPowerUp`.
    explicit PowerUpSpawner(bool manualTrigger = false) : _manualTrigger(manualTrigger) {}

    void SpawnPowerUp();

private:
    void OnEnabled() override;
    void OnDisabled() override { Clear(); }
    void Clear();

    bool _manualTrigger;
    Handle<Object> _spawnedPowerUp;
};

}  // namespace soulstride
