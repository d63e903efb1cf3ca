#include "ui/hud/DisplayRemainingTime.h"

#include <fmt/format.h>

#include "core/time/TimerController.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Text.h"

namespace soulstride {

std::string DisplayRemainingTime::Format(int seconds) {
    if (seconds == 0) {
        return Localize("Timer/FullBoost");
    }
    const int hours = seconds / 3600 % 24;
    return fmt::format("{}{:02}:{:02}", hours > 0 ? fmt::format("{:02}:", hours) : "", seconds / 60 % 60, seconds % 60);
}

void DisplayRemainingTime::OnEnabled() {
    TimerController::Instance()->onTick.Subscribe(this, &DisplayRemainingTime::UpdateUI);
    UpdateUI();
}

void DisplayRemainingTime::OnDisabled() {
    if (auto* timers = TimerController::Instance()) {
        timers->onTick.Unsubscribe(this);
    }
}

void DisplayRemainingTime::UpdateUI() {
    GetObject().Get<Text>()->SetText(Format(TimerController::Instance()->GetRemainingSeconds(_timerType)));
}

}  // namespace soulstride
