#include "platform/FramePacer.h"

#include <algorithm>

namespace soulstride {

bool FramePacer::IsDue(double milliseconds, int frameRate) {
    if (!_started) {
        _started = true;
        _last = milliseconds;
        return true;
    }
    const double since = std::max(0.0, milliseconds - _last);
    _last = milliseconds;
    _owed += since;
    const double interval = 1000.0 / std::max(frameRate, 1);
    // A call comes about once a screen's frame: the one nearer to the moment takes the frame, so that a frame early by
    // less than half a screen's frame runs now rather than a whole screen's frame late.
    if (_owed + since / 2 < interval) {
        return false;
    }
    // After a pause, such as a hidden page, the next frame is due a whole interval later: what was owed is not caught
    // up in a burst.
    _owed = std::min(_owed - interval, interval / 2);
    return true;
}

}  // namespace soulstride
