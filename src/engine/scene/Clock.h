#pragma once

#include <functional>

#include "engine/data/TimeValues.h"

namespace soulstride {

/// The frame's durations and the wall clock, as the platform hands them in. Nothing else reads a clock.
class Clock final {
public:
    /// Game time never advances by more in one frame, in seconds, so that a hitch doesn't skip over the world.
    static constexpr float LONGEST_GAME_FRAME = 0.1f;

    explicit Clock(std::function<double()> unixSeconds) : _unixSeconds(std::move(unixSeconds)) {}

    /// Seconds of game time in this frame: 0 while the time scale is.
    float Delta() const { return _delta; }
    float RealDelta() const { return _realDelta; }
    /// Seconds since the program started.
    double Elapsed() const { return _elapsed; }
    double RealElapsed() const { return _realElapsed; }
    DateTime Now() const { return DateTime::FromUnixSeconds(_unixSeconds()); }

    /// Applies from the next frame on.
    float scale = 1;
    int targetFrameRate = 60;

    void BeginFrame(float realSeconds) {
        _realDelta = realSeconds;
        _delta = (realSeconds < LONGEST_GAME_FRAME ? realSeconds : LONGEST_GAME_FRAME) * scale;
        _elapsed += _delta;
        _realElapsed += _realDelta;
    }

private:
    std::function<double()> _unixSeconds;
    float _delta = 0;
    float _realDelta = 0;
    double _elapsed = 0;
    double _realElapsed = 0;
};

Clock& Time();

}  // namespace soulstride
