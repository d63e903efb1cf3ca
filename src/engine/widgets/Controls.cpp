/*
 * Turns presses and drags into clicks, switches and values, and draws the moving parts. No
 * animation is stepped: a release, switch or move stores its moment of real time, and drawing
 * works out through `Since` how far the motion has come. Shares are held within 0 to 1 by
 * `AsShare` as they are set, so drawing can rely on that range.
 */
#include "engine/widgets/Controls.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Clock.h"

namespace soulstride {

namespace {

/// Canvas pixels that each edge of a button moves inward under the finger.
constexpr float PRESS_DEPTH = 4;
constexpr float REBOUND_SECONDS = 0.18f;
constexpr float DISABLED_ALPHA = 0.45f;
constexpr float SWITCH_SECONDS = 0.12f;
constexpr float GLIDE_SECONDS = 0.15f;
constexpr float LINGER_SECONDS = 0.45f;
constexpr float FILL_INSET = 4;
constexpr float SLIDER_TRACK_HEIGHT = 28;
constexpr float SLIDER_KNOB_SIDE = 44;

/// 0 to 1 over the seconds after a moment of real time; 1 if there was none.
float Since(double moment, float seconds) {
    // With 0.18 seconds, a moment 0.09 seconds ago gives 0.5. The stored moments start at -1, so a
    // control that was never touched is drawn at rest.
    return moment < 0 ? 1 : std::min(static_cast<float>(Time().RealElapsed() - moment) / seconds, 1.0f);
}

float AsShare(float value) {
    // Not-a-number fails the comparison and so becomes 0.
    return value > 0 ? std::min(value, 1.0f) : 0;
}

void DrawFill(Painter& painter, const Transform& toScreen, Sprite fill, const Rect& frame, float share, Color color,
              Ink ink = Ink::NORMAL) {
    // A frame of 108 by 28 leaves 100 by 20 inside the inset; a share of 0.5 fills 50 by 20 of it
    // from the left.
    const Vec2 room = frame.size - 2 * FILL_INSET;
    painter.DrawFitted(fill, toScreen, {frame.min + FILL_INSET, {room.x * share, room.y}}, color, ink);
}

}  // namespace

Button::Button(Sprite normal, Sprite disabled) : Image(normal), disabledSprite(disabled) {}

void Button::Click() {
    if (!_interactable) {
        return;
    }
    if (!clickSound.empty()) {
        PlaySound(clickSound, SoundTrack::UI);
    }
    onClick.Raise();
}

void Button::OnDisabled() {
    Image::OnDisabled();
    _held = false;
}

void Button::OnPress(const Pointer& /*pointer*/) {
    // A refused press leaves `_held` false, which is how `OnRelease` later tells it from an
    // accepted one.
    _held = _interactable;
    if (_held) {
        onPress.Raise();
    }
}

void Button::OnRelease(bool clicked) {
    // `_held` is cleared before any event is raised, so handlers already see the button as up. If
    // `OnDisabled` cleared it during the press, neither `onRelease` nor `onClick` follows.
    if (!std::exchange(_held, false)) {
        if (clicked && !_interactable && !refusedSound.empty()) {
            PlaySound(refusedSound, SoundTrack::UI);
        }
        return;
    }
    _releasedAt = Time().RealElapsed();
    onRelease.Raise();
    if (clicked) {
        Click();
    }
}

void Button::Draw(Painter& painter, const Transform& toScreen, float alpha) {
    DrawPicture(painter, toScreen, !_interactable && disabledSprite ? disabledSprite : sprite, alpha);
}

Transform Button::DrawnTransform() const {
    const float depth = _held ? 1 : 1 - Eased(Ease::back, Since(_releasedAt, REBOUND_SECONDS));
    const Vec2 half = Bounds().size * 0.5f;
    // The longer side sets the scale: a button of 200 by 80 shrinks to 0.96, which moves its left
    // and right edges by 4. Including `PRESS_DEPTH` in the maximum prevents division by zero for
    // an empty button.
    const float scale = 1 - depth * PRESS_DEPTH / std::max({half.x, half.y, PRESS_DEPTH});
    // Scaling works from the corner, so the shift by half of what is lost keeps the middle in
    // place.
    return LocalTransform() * Transform::From(half * (1 - scale), 0, Vec2{scale});
}

float Button::DrawnAlpha() const {
    return GetObject().alpha * (_interactable || disabledSprite ? 1 : DISABLED_ALPHA);
}

void Toggle::SetOn(bool on, bool notify) {
    if (std::exchange(_on, on) != on && notify) {
        onValueChanged.Raise(on);
    }
}

void Toggle::OnCreated() {
    onClick.Subscribe(this, [this] {
        // Only a click stores the moment; `SetOn` called from elsewhere starts no slide of the
        // knob.
        _switchedAt = Time().RealElapsed();
        SetOn(!_on);
    });
}

void Toggle::Draw(Painter& painter, const Transform& toScreen, float alpha) {
    const Rect track{ContentArea().Center() - _look.on.Size() * 0.5f, _look.on.Size()};
    const float moved = Eased(Ease::smooth, Since(_switchedAt, SWITCH_SECONDS));
    const float margin = (track.size.y - _look.knob.Size().y) / 2;
    // On a track of 100 by 50 the knob travels 50, so a square knob ends with the same margin on
    // the right as it had on the left.
    const float travel = (track.size.x - track.size.y) * (_on ? moved : 1 - moved);
    painter.DrawFitted(_on ? _look.on : _look.off, toScreen, track, WHITE.Faded(alpha));
    painter.DrawFitted(_look.knob, toScreen, {track.min + Vec2{margin + travel, margin}, _look.knob.Size()},
                       WHITE.Faded(alpha));
}

void ProgressBar::SetValue(float value) {
    _from = _value = AsShare(value);
}

void ProgressBar::MoveTo(float value) {
    if (AsShare(value) != _value) {
        // The glide restarts from where the fill is drawn now, so this must be read before
        // `_value` and `_movedAt` change.
        _from = Gliding();
        _value = AsShare(value);
        _movedAt = Time().RealElapsed();
    }
}

void ProgressBar::Draw(Painter& painter, const Transform& toScreen, float alpha) {
    Image::Draw(painter, toScreen, alpha);
    const Rect frame{{}, Bounds().size};
    const float lingering = Lerp(_from, _value, Eased(Ease::in, Since(_movedAt, LINGER_SECONDS)));
    // This holds only after a loss, while the slower motion trails the fill. It is drawn first so
    // that the fill covers all but the lost part.
    if (lingering > _value) {
        DrawFill(painter, toScreen, fill, frame, lingering, WHITE.Faded(alpha), Ink::SILHOUETTE);
    }
    DrawFill(painter, toScreen, fill, frame, Gliding(), fillColor.Faded(alpha));
}

float ProgressBar::Gliding() const {
    return Lerp(_from, _value, Eased(Ease::out, Since(_movedAt, GLIDE_SECONDS)));
}

Slider::Slider(Look look) : _look(look) {}

void Slider::SetValue(float value, bool notify) {
    if (std::exchange(_value, AsShare(value)) != AsShare(value) && notify) {
        onValueChanged.Raise(_value);
    }
}

void Slider::OnDrag(const Pointer& pointer) {
    // The knob's middle follows the finger: at a width of 244, x = 22 gives 0, 122 gives 0.5 and
    // 222 gives 1.
    SetValue((pointer.local.x - SLIDER_KNOB_SIDE / 2) / std::max(Bounds().size.x - SLIDER_KNOB_SIDE, 1.0f));
}

void Slider::Draw(Painter& painter, const Transform& toScreen, float alpha) {
    const Vec2 size = Bounds().size;
    const Rect track{{0, (size.y - SLIDER_TRACK_HEIGHT) / 2}, {size.x, SLIDER_TRACK_HEIGHT}};
    const Rect knob{{(size.x - SLIDER_KNOB_SIDE) * _value, (size.y - SLIDER_KNOB_SIDE) / 2}, Vec2{SLIDER_KNOB_SIDE}};
    painter.DrawFitted(_look.back, toScreen, track, WHITE.Faded(alpha));
    // The fill ends under the middle of the knob, not at `_value` of the width.
    DrawFill(painter, toScreen, _look.fill, track, knob.Center().x / size.x, WHITE.Faded(alpha));
    painter.DrawFitted(_look.knob, toScreen, knob, WHITE.Faded(alpha));
}

}  // namespace soulstride
