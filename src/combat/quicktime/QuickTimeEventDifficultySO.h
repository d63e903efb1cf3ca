#pragma once

#include "engine/data/Record.h"

namespace soulstride {

/// How hard a quick-time event is: a file of `assets/data/quicktime/`.
struct QuickTimeEventDifficultySO {
    /// Seconds.
    float durationPerTap = 0.25f;
    int tapCountMin = 1;
    int tapCountMax = 3;
    /// The seconds that the latest event was given.
    float TotalTime = 0;

    void Members(Record& record) {
        record("durationPerTap", durationPerTap);
        record("tapCountMin", tapCountMin);
        record("tapCountMax", tapCountMax);
        record.Require(durationPerTap > 0 && tapCountMin >= 1 && tapCountMax >= tapCountMin,
                       "an event needs time and a tap");
    }
};

}  // namespace soulstride
