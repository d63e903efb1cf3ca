#include "platform/Input.h"

#include <algorithm>
#include <utility>

namespace soulstride {

void Input::FingerDown(std::int64_t id, Vec2 position) {
    FingerUp(id, position);  // In case the end of its last touch got lost.
    _fingers.push_back({id, position, position});
}

void Input::FingerMoved(std::int64_t id, Vec2 position) {
    pointer = position;
    if (Finger* finger = FindDown(id)) {
        finger->latest = position;
    }
}

void Input::FingerUp(std::int64_t id, Vec2 position) {
    FingerMoved(id, position);
    if (Finger* finger = FindDown(id)) {
        finger->lifted = true;
    }
}

void Input::KeyChanged(Key key, bool down) {
    const auto index = static_cast<std::size_t>(key);
    _pendingPresses[index] = _pendingPresses[index] || (down && !_held[index]);
    _held[index] = down;
}

void Input::ReleaseAll() {
    for (Finger& finger : _fingers) {
        finger.lifted = finger.cancelled = true;
    }
    _held.reset();
}

void Input::BeginFrame() {
    _pressed = std::exchange(_pendingPresses, {});
    _pinch = std::exchange(_pendingPinch, 0.0f);
    _touches.clear();
    for (auto finger = _fingers.begin(); finger != _fingers.end();) {
        // A finger's next touch waits until its last one has been seen to end.
        if (std::ranges::find(_touches, finger->id, &Touch::id) != _touches.end()) {
            ++finger;
            continue;
        }
        const bool over = finger->announced && finger->lifted;
        _touches.push_back(Report(*finger));
        finger = over ? _fingers.erase(finger) : finger + 1;
    }
}

Input::Finger* Input::FindDown(std::int64_t id) {
    const auto found = std::ranges::find_if(_fingers, [id](const Finger& f) { return f.id == id && !f.lifted; });
    return found == _fingers.end() ? nullptr : &*found;
}

Touch Input::Report(Finger& finger) {
    if (!std::exchange(finger.announced, true)) {
        return {finger.id, TouchPhase::BEGAN, finger.seen, {}};
    }
    const Vec2 delta = finger.latest - std::exchange(finger.seen, finger.latest);
    const TouchPhase end = finger.cancelled ? TouchPhase::CANCELLED : TouchPhase::ENDED;
    const TouchPhase going = delta == Vec2{} ? TouchPhase::STATIONARY : TouchPhase::MOVED;
    return {finger.id, finger.lifted ? end : going, finger.latest, delta};
}

}  // namespace soulstride
