/*
 * Slides the movable part from its present height to the target over several frames, then raises
 * an event.
 */
#include "run/traps/Gate.h"

#include "engine/scene/Clock.h"

namespace soulstride {

void Gate::Move() {
    StopAllRoutines();
    StartRoutine(Slide());
}

void Gate::ResetPosition() {
    _movable.position = {0, _settings.defaultPosY};
}

Routine Gate::Slide() {
    const float start = _movable.position.y;
    for (float cursor = 0; cursor < 1;) {
        cursor += Time().Delta() / _settings.timeToReachTarget;
        // The last frame usually overshoots, so progress is capped at 1: steps of 0.4 give 0.4,
        // 0.8 and 1.
        _movable.position.y = Lerp(start, _settings.targetPosY, Eased(_settings.movingCurve, std::min(cursor, 1.0f)));
        co_await NextFrame{};
    }
    OnReachTarget.Raise();
}

}  // namespace soulstride
