#pragma once

#include "combat/fight/CombatState.h"
#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"

namespace soulstride {

class HealthBar;

/// The bar over the hero's head. It shows throughout a fight, and for a moment after any other hit.
class PlayerHealthBarUI final : public Component, public Single<PlayerHealthBarUI> {
public:
    void Show();
    /// `duration` is in real seconds.
    void Show(float duration);
    /// Does nothing during a fight.
    void Hide();
    HealthBar& GetHealthBar() const { return *_playerHealthBar; }
    bool IsVisible() const { return _isVisible; }

private:
    void OnCreated() override;
    void Tick() override;
    void CombatController_OnStateChanged(CombatState newState);

    HealthBar* _playerHealthBar = nullptr;
    float _hideTimer = 0;
    bool _isVisible = false;
    Effect _showFeedbacks{"appear"};
    Effect _hideFeedbacks{"vanish"};
};

}  // namespace soulstride
