#pragma once

#include "engine/data/Assets.h"

namespace soulstride {

/// `assets/data/run/traps.json`. Damage is a fraction of the hero's maximum health.
struct TrapTuning {
    float spikesDamage = 0;
    float triggerSpikesDamage = 0;
    float sawDamage = 0;
    float arrowDamage = 0;
    /// World units a second, on top of the scroll.
    float arrowSpeed = 0;
    /// World units from the hero at which an arrow is loosed, and at which hidden spikes rise.
    float arrowRange = 0;
    float ambushRange = 0;

    static TrapTuning& Load() { return Assets().Load<TrapTuning>("run/traps"); }

    void Members(Record& record) {
        record("spikesDamage", spikesDamage);
        record("triggerSpikesDamage", triggerSpikesDamage);
        record("sawDamage", sawDamage);
        record("arrowDamage", arrowDamage);
        record("arrowSpeed", arrowSpeed);
        record("arrowRange", arrowRange);
        record("ambushRange", ambushRange);
    }
};

}  // namespace soulstride
