#pragma once

#include "engine/data/Assets.h"

namespace soulstride {

/// The tuning of the run's speed.
struct GameData {
    /// The base run speed, in world units a second.
    int maxSpeed = 8;
    /// What each point of speed bonus adds to the factor on the ambient particles' speed.
    float particleSpeedPerBonus = 0;

    static GameData& Load() { return Assets().Load<GameData>("run/game_data"); }

    void Members(Record& record) {
        record("maxSpeed", maxSpeed);
        record("particleSpeedPerBonus", particleSpeedPerBonus);
        record.Require(maxSpeed > 0, "the run speed must be above 0");
    }
};

}  // namespace soulstride
