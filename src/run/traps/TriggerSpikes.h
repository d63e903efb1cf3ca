#pragma once

#include "engine/effects/Effect.h"
#include "run/traps/Trap.h"

namespace soulstride {

/// Spikes that lie in the ground until something sets them off. Their moving part is the child "Body", and the collider
/// on their own object is on only while they stand.
class TriggerSpikes final : public Trap {
public:
    using Trap::Trap;

    void OnTrigger();
    void OnReset();
    void OnLevelSegmentReset() override;

private:
    void SetDangerous(bool dangerous);

    Effect _triggerFeedback{"run/spikes_rise"};
    Effect _resetFeedback{"run/spikes_sink"};
};

}  // namespace soulstride
