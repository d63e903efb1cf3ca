#pragma once

#include "engine/scene/Component.h"
#include "platform/Input.h"

namespace soulstride {

enum class PerformedAction { NONE, TAPPED, SWIPED, STATIONARY };
enum class ScreenSide { LEFT, RIGHT };

struct SwipeData {
    /// The gesture recognised in this frame.
    PerformedAction lastAction = PerformedAction::NONE;
    Vec2 lastSwipeDir{};
    ScreenSide screenSide = ScreenSide::LEFT;
};

struct ZoomArgs {
    /// Pixels by which the fingers moved apart.
    float distanceDelta;
};

/// Turns each frame's touches into taps, holds, swipes and pinches. Taps and swipes last for one frame.
class SwipeDetection final : public Component {
public:
    /// Made on first use.
    static SwipeDetection* Instance();

    Event<const ZoomArgs&> OnZoom;
    SwipeData swipeData;

    bool TappedLeft() const { return TappedOn(ScreenSide::LEFT); }
    bool TappedRight() const { return TappedOn(ScreenSide::RIGHT); }
    Vec2 FingerCurrent() const { return _fingerCurrent; }
    bool IsTouching() const { return _isTouching; }
    bool FingerDown() const { return _fingerDown; }
    /// A touch ended, and was no swipe.
    bool FingerUp() const { return _hasTapped; }
    bool IsStationary() const { return _isStationary; }
    bool SwipedDown() const { return _swipedDown; }

private:
    void Tick() override;
    void DetectPinch(const Touch& first, const Touch& second);
    void Follow(const Touch& touch);
    void OnStill();
    void OnEnded(const Touch& touch);
    bool CheckSwipe();
    void UpdateScreenSide();
    bool TappedOn(ScreenSide side) const;

    Vec2 _fingerInitial{};
    Vec2 _fingerCurrent{};
    float _swipeTime = 0;
    float _stationaryTimer = 0;
    bool _isTouching = false;
    bool _hasTapped = false;
    bool _fingerDown = false;
    bool _isStationary = false;
    bool _swipedDown = false;
};

}  // namespace soulstride
