/*
 * Builds the picture of a running tap event: a shield if one exists for its tap count, a pulsing
 * tap icon and a bar of the time left. The event's signals drive the shield, while the bar is read
 * anew in each `Tick`. The object is removed shortly after the event finishes, or at once when
 * `onCombatPreEnd` is raised.
 */
#include "combat/quicktime/QuicktimeVisual_Tap.h"

#include "combat/fight/CombatController.h"
#include "combat/quicktime/QuicktimeEvent.h"
#include "combat/quicktime/ShieldAnimationController.h"
#include "ui/kit/Kit.h"

namespace soulstride {

namespace {

constexpr float COMPLETE_DELAY = 0.2f;
// Longer than `COMPLETE_DELAY`, so that a last tap just before the end still gets its final
// animation started.
constexpr float LINGER_SECONDS = 0.5f;

}  // namespace

void QuicktimeVisual_Tap::OnCreated() {
    if (ShieldAnimationController::Exists(_event->InitialCount())) {
        _shield = &GetObject().AddChild("Shield").Add<ShieldAnimationController>(_event->InitialCount());
    }
    BuildPrompt();
    const auto remove = [this] { GetObject().Destroy(); };
    _event->onSuccess.Subscribe(this, &QuicktimeVisual_Tap::UpdateUI);
    _event->onFinished.Subscribe(this, [this, remove] { After(Seconds{LINGER_SECONDS}, remove); });
    CombatController::Instance()->onCombatPreEnd.Subscribe(this, remove);
}

void QuicktimeVisual_Tap::BuildPrompt() {
    auto& canvas = GetObject().AddChild("Prompt").Add<Canvas>(Theme::Order::WORLD_PANELS, Canvas::Space::WORLD);
    Widget& prompt = Kit::Across(canvas, 6).Place(At::TOP, {0, 84});
    PlayEffect("pulse", Kit::Icon(prompt, "icons/ui/tap", 56).GetObject());
    _timeLeft = Kit::Bar(prompt, "QuicktimeLeft", Kit::Fill::GOLD).bar;
    _timeLeft->Size(120, 22);
}

void QuicktimeVisual_Tap::Tick() {
    _timeLeft->SetValue(_event->RemainingLifetime() / _event->StartLifetime());
}

void QuicktimeVisual_Tap::UpdateUI() {
    if (!_shield) {
        return;
    }
    // The event lowers its count before it raises `onSuccess`: of 3 taps the first leaves 2, and 3
    // - 2 - 1 is piece 0.
    _shield->PlayPiece(_event->InitialCount() - _event->Count() - 1);
    if (_event->Count() == 0) {
        After(Seconds{COMPLETE_DELAY}, [this] { _shield->PlayComplete(); });
    }
}

}  // namespace soulstride
