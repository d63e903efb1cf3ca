#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

class FramingCamera;
class Player;

/// Steers the running camera so that it stays calm through a jump, and follows once the hero lands higher or lower.
class CameraMovementController final : public Component {
public:
    explicit CameraMovementController(FramingCamera& normalCam) : _normalCam(normalCam) {}

private:
    void Tick() override;
    float DeadZoneHeight(const Player& hero) const;
    /// How far below the hero the camera aims.
    static float VerticalTarget(const Player& hero);

    FramingCamera& _normalCam;
    float _fallingTimer = 0;
};

}  // namespace soulstride
