/*
 * Reads the frame's touches, keys and wheel and turns them into taps, swipes, holds and zooms for
 * others to poll or subscribe to. Each tick first clears the last frame's results, then follows
 * each touch through its phases. The finger's start and current position and the swipe time are
 * shared by all touches, not kept per finger.
 */
#include "core/input/SwipeDetection.h"

#include <glm/geometric.hpp>

#include "core/helpers/Lasting.h"
#include "engine/Engine.h"
#include "engine/scene/Clock.h"

namespace soulstride {

namespace {

// Seconds of game time.
constexpr float HOLD_TAPPED_DELAY = 0.3f;
constexpr float HOLD_RELEASE_DELAY = 0.1f;
constexpr float MAX_SWIPE_TIME = 0.2f;
// Pixels: what a swipe must exceed on one axis, and what ends a hold within one frame.
constexpr float SWIPE_THRESHOLD = 20;
constexpr float MOVE_DELTA_THRESHOLD = 2;

}  // namespace

SwipeDetection* SwipeDetection::Instance() {
    return FindOrCreate<SwipeDetection>("SwipeDetection");
}

void SwipeDetection::Tick() {
    const Input& input = TheInput();
    const std::vector<Touch>& touches = input.Touches();
    // These results last for one tick, so a reader must look in the same frame, after this
    // component has ticked. The hold flag is not cleared here, as it spans frames.
    swipeData.lastAction = PerformedAction::NONE;
    _hasTapped = false;
    _isTouching = !touches.empty();
    _fingerDown = input.WasPressed(Key::UP) || input.WasPressed(Key::SPACE);
    _swipedDown = input.WasPressed(Key::DOWN);
    if (_swipedDown) {
        swipeData.lastAction = PerformedAction::SWIPED;
    }
    for (const Touch& touch : touches) {
        if (touches.size() == 2) {
            DetectPinch(touches[0], touches[1]);
        }
        Follow(touch);
    }
    if (input.WheelPinch() != 0) {
        OnZoom.Raise({input.WheelPinch()});
    }
}

void SwipeDetection::DetectPinch(const Touch& first, const Touch& second) {
    if (first.phase == TouchPhase::MOVED || second.phase == TouchPhase::MOVED) {
        // Taking off each touch's delta gives its previous position. Fingers now 300 pixels apart
        // that were 280 apart raise 20; a negative value means they closed in.
        const float before = glm::distance(first.position - first.delta, second.position - second.delta);
        OnZoom.Raise({glm::distance(first.position, second.position) - before});
    }
}

void SwipeDetection::Follow(const Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::BEGAN:
            _fingerDown = true;
            _fingerInitial = _fingerCurrent = touch.position;
            break;
        case TouchPhase::MOVED:
            _swipeTime += Time().Delta();
            _fingerCurrent = touch.position;
            // Small jitter keeps a hold alive, but a single larger move within one frame ends it.
            _isStationary = _isStationary && glm::length(touch.delta) <= MOVE_DELTA_THRESHOLD;
            break;
        case TouchPhase::STATIONARY:
            _swipeTime += Time().Delta();
            OnStill();
            break;
        case TouchPhase::ENDED:
            OnEnded(touch);
            break;
        case TouchPhase::CANCELLED:
            // No gesture; but the finger is gone, and a hold must not outlast it.
            _isStationary = false;
            _swipeTime = 0;
            break;
    }
}

void SwipeDetection::OnStill() {
    // The timer runs only until the hold is recognized, so `STATIONARY` is reported as an action
    // once and not on each still frame.
    if (!_isStationary && (_stationaryTimer += Time().Delta()) >= HOLD_TAPPED_DELAY) {
        _isStationary = true;
        _stationaryTimer = 0;
        UpdateScreenSide();
        swipeData.lastAction = PerformedAction::STATIONARY;
    }
}

void SwipeDetection::OnEnded(const Touch& touch) {
    // The hold outlasts the finger by a moment, so whoever handles the release can still see that
    // it ended a hold.
    After(Seconds{HOLD_RELEASE_DELAY}, [this] { _isStationary = false; });
    // The position must be stored first, since the screen side and the swipe check both read it.
    _fingerCurrent = touch.position;
    UpdateScreenSide();
    const bool swiped = CheckSwipe();
    // Several touches may end in one frame, and a later swipe must not erase an earlier tap.
    _hasTapped = _hasTapped || !swiped;
    swipeData.lastAction = swiped ? PerformedAction::SWIPED : PerformedAction::TAPPED;
    _swipeTime = 0;
}

bool SwipeDetection::CheckSwipe() {
    const Vec2 way = _fingerCurrent - _fingerInitial;
    // A move of 30 pixels across within 0.1 seconds is a swipe; the same move in 0.2 seconds, or
    // one of exactly 20 pixels, is a tap. Passing this check also means the way is not zero, which
    // `normalize` below needs.
    if (_swipeTime >= MAX_SWIPE_TIME || std::max(std::abs(way.x), std::abs(way.y)) <= SWIPE_THRESHOLD) {
        return false;
    }
    // Upward is positive here, so a way of (10, -30) is a swipe down, while an exact diagonal is
    // not.
    _swipedDown = _swipedDown || -way.y > std::abs(way.x);
    swipeData.lastSwipeDir = glm::normalize(way);
    return true;
}

void SwipeDetection::UpdateScreenSide() {
    // The exact middle belongs to the right side.
    swipeData.screenSide = _fingerCurrent.x >= TheInput().screenSize.x / 2 ? ScreenSide::RIGHT : ScreenSide::LEFT;
}

bool SwipeDetection::TappedOn(ScreenSide side) const {
    return swipeData.lastAction == PerformedAction::TAPPED && swipeData.screenSide == side;
}

}  // namespace soulstride
