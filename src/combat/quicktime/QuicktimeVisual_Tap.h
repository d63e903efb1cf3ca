#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace soulstride {

class ProgressBar;
class QuicktimeEvent_Tap;
class ShieldAnimationController;

/// Shows a tap event: a hand, the time left, and a shield that loses one piece to each tap.
class QuicktimeVisual_Tap final : public Component {
public:
    explicit QuicktimeVisual_Tap(std::shared_ptr<QuicktimeEvent_Tap> event) : _event(std::move(event)) {}

private:
    void OnCreated() override;
    void Tick() override;
    void BuildPrompt();
    void UpdateUI();

    std::shared_ptr<QuicktimeEvent_Tap> _event;
    /// Null for a single tap.
    ShieldAnimationController* _shield = nullptr;
    ProgressBar* _timeLeft = nullptr;
};

}  // namespace soulstride
