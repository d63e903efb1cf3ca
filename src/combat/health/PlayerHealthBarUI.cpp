/*
 * Hangs a world-space bar on a child object of the hero and plays an appear or vanish effect as
 * combat starts and ends. `_isVisible` keeps either effect from being started twice in a row, and
 * a countdown in `Tick` ends a timed showing.
 */
#include "combat/health/PlayerHealthBarUI.h"

#include "combat/fight/CombatController.h"
#include "combat/health/HealthBar.h"
#include "engine/scene/Clock.h"
#include "run/hero/Player.h"
#include "ui/kit/Kit.h"

namespace soulstride {

namespace {

/// From the hero's feet, in world units.
constexpr Vec2 BAR_OFFSET{-0.7f, 4.1f};

}  // namespace

void PlayerHealthBarUI::OnCreated() {
    Object& anchor = Player::Instance()->GetObject().AddChild("HealthBarAnchor");
    anchor.position = BAR_OFFSET;
    auto& canvas = anchor.Add<Canvas>(Theme::Order::WORLD_PANELS, Canvas::Space::WORLD);
    _playerHealthBar = &HealthBar::Create(canvas, "HeroHealth", 224);
    _playerHealthBar->GetObject().Get<Widget>()->Place(At::BOTTOM);
    // Goes to the bar directly, since this class's own `Hide` does nothing while `_isVisible` is
    // false.
    _playerHealthBar->Hide();
    CombatController::Instance()->onChangeState.Subscribe(this, &PlayerHealthBarUI::CombatController_OnStateChanged);
}

void PlayerHealthBarUI::CombatController_OnStateChanged(CombatState newState) {
    if (newState == CombatState::START) {
        // Sets the bar before it appears, so that it doesn't glide from a stale value.
        _playerHealthBar->UpdateUI();
        Show();
    } else if (newState == CombatState::END) {
        Hide();
    }
}

void PlayerHealthBarUI::Show() {
    if (!std::exchange(_isVisible, true)) {
        _hideFeedbacks.Stop();
        _showFeedbacks.Play(_playerHealthBar->GetObject());
    }
}

void PlayerHealthBarUI::Show(float duration) {
    _hideTimer = duration;
    Show();
}

void PlayerHealthBarUI::Hide() {
    if (_isVisible && CombatController::Instance()->IsNotState(CombatState::FIGHT)) {
        _isVisible = false;
        _showFeedbacks.Stop();
        _hideFeedbacks.Play(_playerHealthBar->GetObject());
    }
}

void PlayerHealthBarUI::Tick() {
    if (_isVisible && _hideTimer > 0) {
        _hideTimer -= Time().RealDelta();
        // Runs out once: if that happens during a fight, `Hide` refuses, and the bar stays until
        // the end of combat hides it.
        if (_hideTimer <= 0) {
            Hide();
        }
    }
}

}  // namespace soulstride
