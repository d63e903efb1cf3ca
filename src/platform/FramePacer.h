#pragma once

namespace soulstride {

/// Keeps a frame rate below the screen's, whatever the screen's rate is: the browser calls on every one of its frames,
/// and a frame of the game runs once enough time has gone by since the last one. The time is counted, not the calls,
/// so that a screen of 90, 120 or 144 Hz gives the same rate as one of 60, and a rate that doesn't divide the screen's
/// is kept on average.
class FramePacer {
public:
    /// Whether the game's frame is due at `milliseconds`, for `frameRate` frames a second.
    bool IsDue(double milliseconds, int frameRate);

private:
    double _last = 0;
    /// The time since the last frame of the game that hasn't been used up by one yet.
    double _owed = 0;
    bool _started = false;
};

}  // namespace soulstride
