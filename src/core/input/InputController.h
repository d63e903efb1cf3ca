#pragma once

#include "core/input/SwipeDetection.h"

namespace soulstride {

/// The touches that are meant for the world, as of this frame.
class InputController final : public Component {
public:
    /// Made on first use.
    static InputController* Instance();

    /// A touch began, or ended as a tap: not on the interface, and not while the hero is dead.
    bool actionDown = false;
    bool actionUp = false;

    // The gestures, wherever they were made.
    bool Tapped() const { return SwipeDetection::Instance()->FingerUp(); }
    bool TappedLeft() const { return SwipeDetection::Instance()->TappedLeft(); }
    bool TappedRight() const { return SwipeDetection::Instance()->TappedRight(); }
    bool IsStationary() const { return SwipeDetection::Instance()->IsStationary(); }
    bool SwipedDown() const { return SwipeDetection::Instance()->SwipedDown(); }

private:
    void Tick() override;
};

}  // namespace soulstride
