/*
 * Places the view on the world and converts between world units, window pixels and touches. A
 * camera shows the area centred on its object and adds a fading shake only on the way to the
 * screen. Each framing camera eases after the weighted centre of its targets. The rig moves all of
 * them every late tick, so that an idle one is in place when triggered, and blends from the view
 * shown at the trigger to the live one's.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/graphics/Curve.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "platform/Input.h"

namespace soulstride {

namespace {

constexpr float IMPULSE_SECONDS = 0.3f;
/// Radians a second.
constexpr float IMPULSE_SWING = 50;
constexpr float LOOK_AHEAD_DAMPING = 0.4f;

/// The share of a distance that is made up in a frame, the same over a second at any frame rate.
float CatchUp(float seconds, float damping) {
    // Over `damping` seconds e^-3, or about 5%, of the distance is left. Two frames of half the
    // length leave the same rest as one, since the exponentials multiply.
    return damping > 0 ? 1 - std::exp(-3 * seconds / damping) : 1;
}

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = ComponentsOfType(&TYPE_TAG<Camera>);
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), std::mem_fn(&Component::IsRunning));
    return found == cameras.rend() ? nullptr : static_cast<Camera*>(*found);
}

float Camera::Aspect() {
    return TheInput().screenSize.x / TheInput().screenSize.y;
}

Rect Camera::View() const {
    const Vec2 size{viewWidth, viewWidth / Aspect()};
    return {GetObject().WorldPosition() - size * 0.5f, size};
}

Transform Camera::WorldToScreen() const {
    const Rect view = View();
    const Vec2 shake =
        _impulse * (std::cos(_impulseAge * IMPULSE_SWING) * Lerp(1.0f, 0.0f, _impulseAge / IMPULSE_SECONDS));
    // The negative y turns world y (up) into pixel y (down), so without a shake the view's top
    // left corner lands on pixel (0, 0). 1400 pixels over 28 units make 50 pixels a unit.
    const Vec2 scale = Vec2{1, -1} * (TheInput().screenSize.x / viewWidth);
    return Transform::From(-(Vec2{view.min.x, view.Max().y} + shake) * scale, 0, scale);
}

Vec2 Camera::TouchToWorld(Vec2 touch) const {
    return View().min + touch / TheInput().screenSize * View().size;
}

void Camera::Impulse(Vec2 velocity) {
    _impulse = velocity;
    _impulseAge = 0;
}

void Camera::LateTick() {
    _impulseAge = std::min(_impulseAge + Time().RealDelta(), IMPULSE_SECONDS);
}

Vec2 TargetGroup::Center() const {
    Vec2 sum{};
    float weights = 0;
    for (const Target& target : targets) {
        if (target.object) {
            sum += target.object->WorldPosition() * target.weight;
            weights += target.weight;
        }
    }
    return weights > 0 ? sum / weights : sum;
}

void FramingCamera::Follow(float seconds) {
    const Vec2 center = group.Center();
    // The centre is remembered even while not placed, so the frame after a cut measures its own
    // movement and not the jump.
    const Vec2 moved = center - std::exchange(_lastCenter, center);
    if (!_placed) {
        _lookAhead = {};
    } else if (seconds > 0) {
        const Vec2 velocity = Vec2{moved.x, lookAheadIgnoresY ? 0 : moved.y} / seconds;
        _lookAhead = Lerp(_lookAhead, velocity * lookAheadTime, CatchUp(seconds, LOOK_AHEAD_DAMPING));
    }
    const Vec2 view{viewWidth, viewWidth / Camera::Aspect()};
    Vec2 goal = center + trackedOffset + _lookAhead;
    goal.y = std::max(goal.y, floor.value_or(goal.y));
    // With a height of 0.25 in a view 16 high, the centre goes 4 above the tracked point. The
    // floor is applied before this, so it bounds the aim and not the view's centre.
    goal += (0.5f - screenPosition) * view;
    if (!std::exchange(_placed, true)) {
        _position = goal;
    }
    const float slack = deadZoneHeight * view.y / 2;
    // With a slack of 4, a goal at 10 and the camera at 3, the goal becomes 6; anywhere from 6 to
    // 14 the camera keeps its height.
    goal.y = std::clamp(_position.y, goal.y - slack, goal.y + slack);
    _position = Lerp(_position, goal, CatchUp(seconds, damping));
}

FramingCamera& CameraRig::State(const std::string& name) {
    if (_states.empty()) {
        _live = name;
    }
    return _states[name];
}

void CameraRig::SetTrigger(const std::string& name) {
    if (name == _live || !_states.contains(name)) {
        return;
    }
    _live = name;
    _fromPosition = GetObject().position;
    _fromWidth = GetObject().Get<Camera>()->viewWidth;
    _blend = 0;
}

void CameraRig::Cut() {
    _blend = 1;
    for (auto& [name, state] : _states) {
        state.Cut();
    }
}

void CameraRig::LateTick() {
    if (_states.empty()) {
        return;
    }
    for (auto& [name, state] : _states) {
        state.Follow(Time().Delta());
    }
    _blend = std::min(_blend + Time().Delta() / blendTime, 1.0f);
    const FramingCamera& live = _states[_live];
    const float t = Eased(Ease::smooth, _blend);
    GetObject().position = Lerp(_fromPosition, live.Position(), t);
    GetObject().Get<Camera>()->viewWidth = Lerp(_fromWidth, live.viewWidth, t);
    onCameraUpdated.Raise();
}

}  // namespace soulstride
