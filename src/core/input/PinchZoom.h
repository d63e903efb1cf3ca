#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace soulstride {

/// While it is active, a pinch or the mouse wheel scales the target between `LEAST` and twice its size.
class PinchZoom final : public Component {
public:
    /// Zoomed out further, what a map holds would be too small to hit with a finger on a small phone.
    static constexpr float LEAST = 0.6f;

    explicit PinchZoom(Object& target) : _target(&target) {}

    /// The factor that it scales its target by, after each change.
    Event<float> onZoomed;

    /// As a pinch that spreads by that many pixels does.
    void Zoom(float distanceDelta);
    /// Back to the target's own size.
    void Reset();

private:
    void OnCreated() override { _defaultScale = _target->scale; }
    void OnEnabled() override;
    void OnDisabled() override;

    Handle<Object> _target;
    Vec2 _defaultScale{1, 1};
    float _totalZoomDistance = 1;
};

}  // namespace soulstride
