#pragma once

#include "engine/scene/Event.h"

namespace soulstride {

struct QuickTimeEventDifficultySO;
struct SwipeData;

/// A gesture that is asked for within a short time. It always runs until its time is up, also once it has succeeded.
class QuicktimeEvent {
public:
    struct Result {
        bool success = false;
        bool abort = false;
    };

    virtual ~QuicktimeEvent() = default;

    Event<> onStart;
    /// Each step of the gesture.
    Event<> onSuccess;
    /// Whether it succeeded, and whether it was aborted.
    Event<bool, bool> onFinished;

    /// Looks at one frame's gesture.
    virtual Result Evaluate(const SwipeData& swipeData) = 0;

    bool IsActive() const { return _remainingLifetime > 0; }
    void LowerLifetime(float value) { _remainingLifetime -= value; }
    /// Seconds.
    float RemainingLifetime() const { return _remainingLifetime; }
    float StartLifetime() const { return _startLifetime; }

protected:
    void SetLifetime(float seconds) { _remainingLifetime = _startLifetime = seconds; }

private:
    float _remainingLifetime = 0;
    float _startLifetime = 0;
};

/// Asks for a number of taps on the left half of the screen.
class QuicktimeEvent_Tap final : public QuicktimeEvent {
public:
    explicit QuicktimeEvent_Tap(const QuickTimeEventDifficultySO& difficulty);

    Result Evaluate(const SwipeData& swipeData) override;
    /// The taps still needed.
    int Count() const { return _count; }
    int InitialCount() const { return _initialCount; }

private:
    int _initialCount;
    int _count;
};

}  // namespace soulstride
