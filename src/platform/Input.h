#pragma once

#include <bitset>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/Geometry.h"

namespace soulstride {

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELLED };

/// A finger in one frame. Lengths are the window's pixels, from the bottom left, y up.
struct Touch {
    std::int64_t id = 0;
    TouchPhase phase = TouchPhase::BEGAN;
    Vec2 position{};
    /// Since the frame before.
    Vec2 delta{};
};

enum class Key {
    ESCAPE,
    SPACE,
    UP,
    DOWN,
    LEFT,
    RIGHT,
    DIGIT_1,
    DIGIT_2,
    DIGIT_3,
    KEYPAD_1,
    KEYPAD_2,
    A,
    B,
    C,
    D,
    N,
    Q,
    S,
    V,
    Z,
    COUNT
};

/// Gathers what the device reports between frames, and shows it to one frame as a whole. Every touch is seen as began
/// in one frame and as ended in a later one, however short it was.
class Input final {
public:
    const std::vector<Touch>& Touches() const { return _touches; }
    /// Went down in this frame.
    bool WasPressed(Key key) const { return _pressed[static_cast<std::size_t>(key)]; }
    bool IsHeld(Key key) const { return _held[static_cast<std::size_t>(key)] || WasPressed(key); }
    /// The pixels by which the mouse wheel spreads a pinch in this frame.
    float WheelPinch() const { return _pinch; }

    /// Where the mouse or the last finger is, like a touch's position.
    Vec2 pointer{};
    /// The window's, in pixels.
    Vec2 screenSize{1280, 720};

    void FingerDown(std::int64_t id, Vec2 position);
    void FingerMoved(std::int64_t id, Vec2 position);
    void FingerUp(std::int64_t id, Vec2 position);
    void KeyChanged(Key key, bool down);
    void WheelTurned(float pixels) { _pendingPinch += pixels; }
    /// Cancels every touch and lets go of every key, as when the game is suspended.
    void ReleaseAll();
    void BeginFrame();

private:
    struct Finger {
        std::int64_t id;
        Vec2 seen;
        Vec2 latest;
        bool announced = false;
        bool lifted = false;
        bool cancelled = false;
    };

    using Keys = std::bitset<static_cast<std::size_t>(Key::COUNT)>;

    Finger* FindDown(std::int64_t id);
    static Touch Report(Finger& finger);

    std::deque<Finger> _fingers;
    std::vector<Touch> _touches;
    Keys _held;
    Keys _pressed;
    Keys _pendingPresses;
    float _pinch = 0;
    float _pendingPinch = 0;
};

}  // namespace soulstride
