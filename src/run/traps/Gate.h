#pragma once

#include "engine/graphics/Curve.h"
#include "engine/scene/Object.h"

namespace soulstride {

/// Slides a part of a segment up or down: a portcullis, or a hatch in the road.
class Gate final : public Component {
public:
    struct Settings {
        /// The moving part's heights within its parent.
        float defaultPosY = 0;
        float targetPosY = 0;
        /// Seconds.
        float timeToReachTarget = 1;
        Ease movingCurve = Ease::smooth;
    };

    /// `movable` lies under the gate's object.
    Gate(Object& movable, Settings settings) : _movable(movable), _settings(settings) {}

    Event<> OnReachTarget;

    void Move();
    void ResetPosition();

private:
    void OnCreated() override { ResetPosition(); }
    Routine Slide();

    Object& _movable;
    Settings _settings;
};

}  // namespace soulstride
