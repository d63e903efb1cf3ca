#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

class HealthSystem;
class ProgressBar;
class Text;
class Widget;

/// A bar with a "current/max" label that follows one health system.
class HealthBar final : public Component {
public:
    /// Adds the bar's widgets to `parent`. The width is in canvas pixels.
    static HealthBar& Create(Widget& parent, std::string name, float width);

    HealthBar(ProgressBar& bar, Text& label) : progressBar(bar), healthUI(label) {}

    void Init(HealthSystem& healthSystem);
    /// At once, where a change of health glides.
    void UpdateUI();
    void UpdateText();
    void Show();
    void Hide();
    void SetRatio(float ratio);

private:
    void OnHealthChanged();

    ProgressBar& progressBar;
    Text& healthUI;
    Handle<HealthSystem> _healthSystem;
};

}  // namespace soulstride
