/*
 * Fills a bar while the button is held and drains it otherwise, raising the event when it is full.
 * Real time drives it, so a paused or slowed game clock does not hold it up.
 */
#include "core/input/HoldButton.h"

#include "engine/scene/Clock.h"
#include "engine/widgets/Controls.h"

namespace soulstride {

void HoldButton::OnEnabled() {
    _done = false;
    _canShowHoldReminder = true;
    _slider.SetValue(0);
}

void HoldButton::Tick() {
    constexpr float BARS_PER_SECOND = 2.5f;
    const float step = BARS_PER_SECOND * Time().RealDelta();
    const Button& button = *GetObject().Get<Button>();
    button.IsHeld() && button.IsInteractable() ? Fill(step) : Drain(step);
}

void HoldButton::Fill(float step) {
    _slider.SetValue(_slider.Value() + step);
    if (!_done && _slider.Value() >= 0.999f) {
        _done = true;
        _canShowHoldReminder = false;
        OnSliderFull.Raise();
    }
}

void HoldButton::Drain(float step) {
    if (_slider.Value() <= 0) {
        _canShowHoldReminder = true;
    } else if (std::exchange(_canShowHoldReminder, false)) {
        _holdDownReminderFeedback.Play(_reminder ? *_reminder : GetObject());
    }
    _slider.SetValue(_slider.Value() - step);
}

}  // namespace soulstride
