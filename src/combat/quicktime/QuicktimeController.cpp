/*
 * Creates a tap event with its visual and drives it frame by frame in a coroutine. The visual and
 * `Run` share ownership of the event, so it lives as long as either needs it. Its end is
 * translated into `onHit` or `onMiss`.
 */
#include "combat/quicktime/QuicktimeController.h"

#include "combat/quicktime/QuickTimeEventDifficultySO.h"
#include "combat/quicktime/QuicktimeEvent.h"
#include "combat/quicktime/QuicktimeVisual_Tap.h"
#include "core/input/SwipeDetection.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "run/hero/Player.h"

namespace soulstride {

namespace {

/// From the hero, in world units.
constexpr Vec2 VISUAL_OFFSET{-5, 5};

}  // namespace

void QuicktimeController::StartRandomQuicktimeEvent(QuickTimeEventDifficultySO& difficulty) {
    const auto event = std::make_shared<QuicktimeEvent_Tap>(difficulty);
    Object& visual = GetObject().AddChild("QuicktimeVisual");
    visual.SetWorldPosition(Player::Instance()->GetObject().WorldPosition() + VISUAL_OFFSET);
    visual.Add<QuicktimeVisual_Tap>(event);
    difficulty.TotalTime = event->StartLifetime();
    event->onFinished.Subscribe(
        this, [this](bool succeeded, bool aborted) { (succeeded && !aborted ? onHit : onMiss).Raise(); });
    StartRoutine(Run(event));
}

Routine QuicktimeController::Run(std::shared_ptr<QuicktimeEvent> event) {
    event->onStart.Raise();
    QuicktimeEvent::Result result;
    while (event->IsActive() && !result.abort) {
        // Each frame replaces the result, so the last frame's verdict is the one reported.
        // Evaluating before the time is lowered gives even a very short event one look at the
        // input.
        result = event->Evaluate(SwipeDetection::Instance()->swipeData);
        event->LowerLifetime(Time().Delta());
        co_await NextFrame{};
    }
    event->onFinished.Raise(result.success, result.abort);
}

}  // namespace soulstride
