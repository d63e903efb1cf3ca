#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

/// Asks for a save whenever an interval of game time has passed since the last one that was written or failed.
class AutoSaveController final : public Component {
public:
    explicit AutoSaveController(float saveIntervalSeconds) : _saveIntervalSeconds(saveIntervalSeconds) {}

private:
    void OnCreated() override;
    void Tick() override;

    float _saveIntervalSeconds;
    float _timer = 0;
};

}  // namespace soulstride
