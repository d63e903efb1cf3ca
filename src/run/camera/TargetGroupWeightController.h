#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

class FramingCamera;

/// The running camera follows a mean of the hero and a fixed anchor on the ground; this weighs the hero more the
/// farther it strays.
class TargetGroupWeightController final : public Component {
public:
    /// The anchor is this component's own object.
    explicit TargetGroupWeightController(FramingCamera& normalCam) : _normalCam(normalCam) {}

private:
    void LateTick() override;

    FramingCamera& _normalCam;
};

}  // namespace soulstride
