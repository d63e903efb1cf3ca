/*
 * Holds the stomp's speed, stamina cost and damage factor, loaded from data.
 */
#pragma once

#include "engine/data/Assets.h"

namespace soulstride {

struct StompTuning {
    /// World units a second, downward.
    float speed = 0;
    int staminaCost = 0;
    float damageMultiplier = 1;

    static StompTuning& Load() { return Assets().Load<StompTuning>("combat/stomp"); }

    void Members(Record& record) {
        record("speed", speed);
        record("staminaCost", staminaCost);
        record("damageMultiplier", damageMultiplier);
        // StompAttack::Stomp negates the speed, so a negative value would send the hero upward.
        record.Require(speed > 0, "a stomp must move downward");
    }
};

}  // namespace soulstride
