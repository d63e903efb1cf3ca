/*
 * Finds widgets on the screen and turns them into touches, spaced out in the rig's time. The
 * public ways to touch a widget differ in how they look for it, then share the private Press,
 * which waits its turn, lets the widget settle and holds it. Rest and _readyAt keep the spacing
 * across all touches, those of the world included.
 */
#include "support/BotFinger.h"

#include "engine/widgets/Controls.h"
#include "support/Rig.h"

namespace soulstride {

namespace {

constexpr double SECONDS_BETWEEN_TOUCHES = 0.25;
/// For what is still sliding in.
constexpr float PATIENCE = 0.6f;
constexpr int MOST_SWITCHES = 8;
/// Pixels, well beyond what tells a swipe from a tap.
constexpr float SWIPE_LENGTH = 160;

bool IsEnabled(const Widget& widget) {
    const auto* button = dynamic_cast<const Button*>(&widget);
    return !button || button->IsInteractable();
}

// Depth first, a parent before its children. An inactive object hides everything below it, while
// one whose own widget doesn't match is still searched for children that do.
Widget* FindVisible(const Object& parent, const std::function<bool(const Widget&)>& matches) {
    for (const Object* child : parent.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        Widget* widget = child->Get<Widget>();
        if ((widget && matches(*widget)) || (widget = FindVisible(*child, matches))) {
            return widget;
        }
    }
    return nullptr;
}

}  // namespace

void BotFinger::TouchWorld(float seconds) {
    Rest();
    // Counted from when the finger comes down, so a hold longer than the gap needs no rest after
    // it.
    _readyAt = _rig.SecondsRun() + SECONDS_BETWEEN_TOUCHES;
    _rig.HoldAt(_rig.OpenSpot(), seconds);
}

void BotFinger::SwipeDown() {
    Rest();
    _readyAt = _rig.SecondsRun() + SECONDS_BETWEEN_TOUCHES;
    const Vec2 from = _rig.OpenSpot() + Vec2{0, SWIPE_LENGTH / 2};
    // As quick as a frame allows: the stomp comes only when the finger lifts.
    _rig.Swipe(from, from - Vec2{0, SWIPE_LENGTH}, 0);
}

bool BotFinger::Press(const std::string& path, float seconds) {
    return Press([&] { return _rig.FindWidget(path); }, seconds);
}

void BotFinger::PressEach(const std::string& name, int most) {
    const auto matches = [&](const Widget& widget) { return widget.GetObject().Name() == name && IsEnabled(widget); };
    // The search starts over after a press, so a button that stays enabled is pressed again, and a
    // first match that can't be reached ends the round.
    while (most-- > 0 && Press([&] { return FindVisible(_rig.Root(), matches); }, 0)) {
    }
}

void BotFinger::SwitchOnEach(const std::string& name) {
    const auto matches = [&](const Widget& widget) {
        const auto* toggle = dynamic_cast<const Toggle*>(&widget);
        return toggle && !toggle->IsOn() && toggle->IsInteractable() && widget.GetObject().Name() == name;
    };
    for (int left = MOST_SWITCHES; left > 0 && Press([&] { return FindVisible(_rig.Root(), matches); }, 0); --left) {
    }
}

/// The widget is looked up anew after every frame, since a list may rebuild its rows.
bool BotFinger::Press(const std::function<Widget*()>& find, float seconds) {
    if (!find()) {
        return false;
    }
    Rest();
    std::optional<Vec2> position;
    const auto isSettled = [&] {
        Widget* widget = find();
        const bool isOffered = widget && IsEnabled(*widget);
        position = isOffered ? _rig.Reach(*widget) : std::nullopt;
        // Also ends the wait when the widget is gone or disabled; PATIENCE is spent on one that is
        // offered but can't be reached yet.
        return position || !isOffered;
    };
    if (!_rig.AdvanceUntil(isSettled, PATIENCE) || !position) {
        return false;
    }
    _readyAt = _rig.SecondsRun() + SECONDS_BETWEEN_TOUCHES;
    _rig.HoldAt(*position, seconds);
    if (onPressed) {
        onPressed();
    }
    return true;
}

void BotFinger::Rest() {
    while (_rig.SecondsRun() < _readyAt) {
        _rig.Step();
    }
}

}  // namespace soulstride
