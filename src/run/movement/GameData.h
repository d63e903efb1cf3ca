#pragma once

#include "engine/data/Assets.h"

namespace soulstride {

/// The tuning that every scrolling strip shares.
struct GameData {
    /// The base run speed, in world units a second.
    int maxSpeed = 8;

    static GameData& Load() { return Assets().Load<GameData>("run/game_data"); }

    void Members(Record& record) {
        record("maxSpeed", maxSpeed);
        record.Require(maxSpeed > 0, "the run speed must be above 0");
    }
};

}  // namespace soulstride
