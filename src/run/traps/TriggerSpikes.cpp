/*
 * Switches the spikes between standing and sunken by pairing the collider's state with an effect.
 * Each switch stops the opposite effect before it plays its own.
 */
#include "run/traps/TriggerSpikes.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace soulstride {
namespace {

/// The tips still show, as a warning.
constexpr float SUNKEN_Y = -0.5f;

}  // namespace

void TriggerSpikes::OnTrigger() {
    SetDangerous(true);
    _resetFeedback.Stop();
    _triggerFeedback.Play(GetObject());
}

void TriggerSpikes::OnReset() {
    Rearm();
    SetDangerous(false);
    _triggerFeedback.Stop();
    _resetFeedback.Play(GetObject());
}

void TriggerSpikes::OnLevelSegmentReset() {
    Rearm();
    SetDangerous(false);
    _triggerFeedback.Stop();
    // No sinking effect plays here, so without this line the body would stay where the stopped
    // rise left it.
    GetObject().Child("Body")->position.y = SUNKEN_Y;
}

void TriggerSpikes::SetDangerous(bool dangerous) {
    GetObject().Get<Collider>()->SetEnabled(dangerous);
}

}  // namespace soulstride
