/*
 * Builds a hidden bubble once, then shows it when the hero has stood at an obstacle, alive and out
 * of combat, for more than 1.2 seconds without a break.
 */
#include "run/hero/JumpPrompt.h"

#include "combat/fight/CombatController.h"
#include "engine/effects/Effect.h"
#include "engine/scene/Clock.h"
#include "run/hero/Player.h"
#include "ui/kit/Kit.h"

namespace soulstride {
namespace {

/// Seconds.
constexpr float PATIENCE = 1.2f;
constexpr Vec2 ABOVE_THE_WALL{3.2f, 4.2f};

}  // namespace

void JumpPrompt::OnCreated() {
    GetObject().position = ABOVE_THE_WALL;
    auto& canvas = GetObject().Add<Canvas>(Theme::Order::WORLD_PANELS, Canvas::Space::WORLD);
    _bubble = &Kit::Panel(canvas, "JumpHint").Solid(false).Place(At::BOTTOM).Row(Theme::GAP).Padding(22, 16);
    Kit::Icon(*_bubble, "icons/ui/tap");
    Kit::Caption(*_bubble, "Run/TapToJump", Theme::LABEL);
    _bubble->SetVisible(false);
}

void JumpPrompt::Tick() {
    const Player* hero = Player::Instance();
    const bool waiting = hero->IsAtObstacle() && hero->IsGrounded() && !hero->IsDead() &&
                         CombatController::Instance()->IsState(CombatState::NONE);
    // One frame in which a condition fails sets the wait back to 0, which also hides the bubble in
    // that frame.
    _waited = waiting ? _waited + Time().Delta() : 0;
    const bool shown = _waited > PATIENCE;
    // Asked before SetVisible changes the answer, so the effect plays once for each appearance
    // rather than on every frame.
    if (shown && !_bubble->IsVisible()) {
        PlayEffect("appear", _bubble->GetObject());
    }
    _bubble->SetVisible(shown);
}

}  // namespace soulstride
