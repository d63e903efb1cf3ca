#pragma once

#include "engine/widgets/Image.h"

namespace soulstride {

/// Something to press. It dips under the finger, and looks dull while it can't be pressed.
class Button : public Image {
public:
    /// Without a sprite of its own for the disabled state, it fades instead, with all on it.
    explicit Button(Sprite normal = {}, Sprite disabled = {});

    /// The finger was lifted on it.
    Event<> onClick;
    /// The finger went down on it; and it went up, wherever it was by then.
    Event<> onPress;
    Event<> onRelease;
    Sprite disabledSprite;
    /// Played on the interface track with a click, and with a press that is refused.
    std::string clickSound;
    std::string refusedSound;

    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsInteractable() const { return _interactable; }
    bool IsHeld() const { return _held; }
    /// Does what a click does, if it can be pressed.
    void Click();

protected:
    void OnDisabled() override;
    bool TakesPresses() const override { return true; }
    void OnPress(const Pointer& pointer) override;
    void OnRelease(bool clicked) override;
    void Draw(Painter& painter, const Transform& toScreen, float alpha) override;
    Transform DrawnTransform() const override;
    float DrawnAlpha() const override;

private:
    bool _interactable = true;
    bool _held = false;
    double _releasedAt = -1;
};

/// A switch: a track with a knob, in the middle of a larger area to press.
class Toggle final : public Button {
public:
    struct Look {
        Sprite on, off, knob;
    };

    explicit Toggle(Look look) : _look(look) {}

    Event<bool> onValueChanged;

    bool IsOn() const { return _on; }
    /// Raises `onValueChanged` if the value changes and `notify` is set.
    void SetOn(bool on, bool notify = true);

private:
    void OnCreated() override;
    void Draw(Painter& painter, const Transform& toScreen, float alpha) override;

    Look _look;
    bool _on = false;
    double _switchedAt = -1;
};

/// A share from 0 to 1, as a fill in a frame.
class ProgressBar final : public Image {
public:
    ProgressBar(Sprite back, Sprite fillSprite) : Image(back), fill(fillSprite) {}

    Sprite fill;
    Color fillColor;

    float Value() const { return _value; }
    /// At once. Values are held within 0 to 1; not-a-number is 0.
    void SetValue(float value);
    /// The fill glides there; what is lost lingers a moment in white.
    void MoveTo(float value);

private:
    void Draw(Painter& painter, const Transform& toScreen, float alpha) override;
    float Gliding() const;

    float _value = 0;
    float _from = 0;
    double _movedAt = -1;
};

/// A value from 0 to 1, set by pressing or dragging.
class Slider final : public Widget {
public:
    struct Look {
        Sprite back, fill, knob;
    };

    explicit Slider(Look look);

    Event<float> onValueChanged;
    /// The finger that moved it has let go.
    Event<> onReleased;

    float Value() const { return _value; }
    /// Raises `onValueChanged` if the value changes and `notify` is set.
    void SetValue(float value, bool notify = true);

private:
    bool TakesPresses() const override { return true; }
    bool TakesDrags() const override { return true; }
    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    void OnRelease(bool /*clicked*/) override { onReleased.Raise(); }
    void OnDrag(const Pointer& pointer) override;
    void Draw(Painter& painter, const Transform& toScreen, float alpha) override;

    Look _look;
    float _value = 0;
};

}  // namespace soulstride
