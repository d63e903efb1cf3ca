/*
 * Counts down a random number of taps and reports success once none are left.
 */
#include "combat/quicktime/QuicktimeEvent.h"

#include "combat/quicktime/QuickTimeEventDifficultySO.h"
#include "core/input/SwipeDetection.h"
#include "engine/scene/RandomSource.h"

namespace soulstride {

// `Range` leaves out its upper bound, hence the + 1: limits of 1 and 3 give one to three taps, and
// three at 0.25 seconds last 0.75.
QuicktimeEvent_Tap::QuicktimeEvent_Tap(const QuickTimeEventDifficultySO& difficulty)
    : _initialCount(Dice().Range(difficulty.tapCountMin, difficulty.tapCountMax + 1)), _count(_initialCount) {
    SetLifetime(difficulty.durationPerTap * static_cast<float>(_count));
}

QuicktimeEvent::Result QuicktimeEvent_Tap::Evaluate(const SwipeData& swipeData) {
    const bool touched =
        swipeData.lastAction == PerformedAction::TAPPED || swipeData.lastAction == PerformedAction::SWIPED;
    // At zero, further taps are ignored, and the result stays a success.
    if (touched && swipeData.screenSide == ScreenSide::LEFT && _count > 0) {
        --_count;
        onSuccess.Raise();
    }
    return {.success = _count == 0};
}

}  // namespace soulstride
