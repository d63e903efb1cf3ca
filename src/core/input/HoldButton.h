#pragma once

#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"

namespace soulstride {

class ProgressBar;

/// Makes the `Button` on its object fire only once it was held until the bar is full; once, until it is enabled anew.
class HoldButton final : public Component {
public:
    /// `reminder` is shaken when the finger lets go too early; without one, the button is.
    explicit HoldButton(ProgressBar& slider, Object* reminder = nullptr) : _slider(slider), _reminder(reminder) {}

    Event<> OnSliderFull;

private:
    void OnEnabled() override;
    void Tick() override;
    void Fill(float step);
    void Drain(float step);

    ProgressBar& _slider;
    Object* _reminder;
    Effect _holdDownReminderFeedback{"refusal"};
    bool _done = false;
    bool _canShowHoldReminder = true;
};

}  // namespace soulstride
