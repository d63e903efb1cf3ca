/*
 * Reads from one asset how many kills win a run and which segments each world lays for it, and
 * rejects incomplete data.
 */
#pragma once

#include "engine/data/Assets.h"
#include "run/segments/WorldSegmentSO.h"
#include "run/worlds/WorldName.h"

namespace soulstride {

struct HardmodeTuning {
    struct Course {
        /// Holds the start line.
        AssetRef<WorldSegmentSO> firstSegment;
        AssetRef<WorldSegmentSO> segments;

        void Members(Record& record) {
            record("firstSegment", firstSegment);
            record("segments", segments);
            record.Require(firstSegment && segments, "a course needs both of its tables");
        }
    };

    /// The kills that win a run.
    int killsNeeded = 1;
    // The keys decide where hard mode exists: HardmodeController::IsSupported() looks here, so a
    // world left out offers no run.
    std::map<WorldName, Course> courses;

    static HardmodeTuning& Load() { return Assets().Load<HardmodeTuning>("hardmode/hardmode"); }

    void Members(Record& record) {
        record("killsNeeded", killsNeeded);
        record("courses", courses);
        record.Require(killsNeeded > 0, "a run must need a kill");
    }
};

}  // namespace soulstride
