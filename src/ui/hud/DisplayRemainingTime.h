#pragma once

#include <string>

#include "core/time/TimerType.h"
#include "engine/scene/Component.h"

namespace soulstride {

/// Keeps the `Text` on its object showing what is left of a countdown: "01:02:05", "02:05", or the boost's full length.
class DisplayRemainingTime final : public Component {
public:
    explicit DisplayRemainingTime(TimerType timerType) : _timerType(timerType) {}

    static std::string Format(int seconds);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void UpdateUI();

    TimerType _timerType;
};

}  // namespace soulstride
