#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

/// A place on the ground of a segment where an ore node sometimes stands, once ores are unlocked.
class ResourceNodeSpawner final : public Component {
public:
    explicit ResourceNodeSpawner(float spawnChance) : _spawnChance(spawnChance) {}

private:
    void OnEnabled() override;
    void OnDisabled() override;

    float _spawnChance;
    Handle<Object> _spawnedNode;
};

}  // namespace soulstride
