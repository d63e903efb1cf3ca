/*
 * Adds up pinch distances into one clamped factor and applies it to the target's original scale,
 * so rounding never builds up in the scale itself.
 */
#include "core/input/PinchZoom.h"

#include <algorithm>

#include "core/input/SwipeDetection.h"

namespace soulstride {

void PinchZoom::OnEnabled() {
    SwipeDetection::Instance()->OnZoom.Subscribe(this, [this](const ZoomArgs& pinch) { Zoom(pinch.distanceDelta); });
}

void PinchZoom::OnDisabled() {
    SwipeDetection::Instance()->OnZoom.Unsubscribe(this);
}

void PinchZoom::Zoom(float distanceDelta) {
    constexpr float PIXELS_PER_FACTOR = 1000;
    // A spread of 200 pixels adds 0.2; from 1.9 that would be 2.1, so it stops at 2.
    _totalZoomDistance = std::clamp(_totalZoomDistance + distanceDelta / PIXELS_PER_FACTOR, LEAST, 2.0f);
    if (_target) {
        _target->scale = _defaultScale * _totalZoomDistance;
    }
    onZoomed.Raise(_totalZoomDistance);
}

void PinchZoom::Reset() {
    _totalZoomDistance = 1;
    if (_target) {
        _target->scale = _defaultScale;
    }
    onZoomed.Raise(1);
}

}  // namespace soulstride
