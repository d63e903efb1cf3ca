/*
 * Shows a timer's remaining seconds, refreshed at the timer controller's ticks while the component
 * is enabled.
 */
#include "ui/hud/DisplayRemainingTime.h"

#include "core/time/TimerController.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Text.h"
#include "ui/hud/CountdownText.h"

namespace soulstride {

// Zero means that no countdown is running, so it gives the boost's text and not "00:00"; 125 gives
// "02:05".
std::string DisplayRemainingTime::Format(int seconds) {
    return seconds == 0 ? Localize("Timer/FullBoost") : CountdownText(TimeSpan::FromSeconds(seconds));
}

void DisplayRemainingTime::OnEnabled() {
    TimerController::Instance()->onTick.Subscribe(this, &DisplayRemainingTime::UpdateUI);
    UpdateUI();
}

void DisplayRemainingTime::OnDisabled() {
    // The controller may be gone already when the scene is torn down.
    if (auto* timers = TimerController::Instance()) {
        timers->onTick.Unsubscribe(this);
    }
}

void DisplayRemainingTime::UpdateUI() {
    GetObject().Get<Text>()->SetText(Format(TimerController::Instance()->GetRemainingSeconds(_timerType)));
}

}  // namespace soulstride
