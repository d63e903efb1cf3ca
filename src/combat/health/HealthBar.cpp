/*
 * Shows a HealthSystem as a bar with a "current/maximum" label. Init must come before anything
 * that reads the health, since the pointer is used unchecked.
 */
#include "combat/health/HealthBar.h"

#include "combat/health/HealthSystem.h"
#include "core/helpers/Extensions.h"
#include "ui/kit/Kit.h"

namespace soulstride {

HealthBar& HealthBar::Create(Widget& parent, std::string name, float width) {
    const Kit::LabeledBar bar = Kit::Bar(parent, std::move(name), Kit::Fill::HEALTH);
    bar.bar->Width(width);
    return bar.bar->GetObject().Add<HealthBar>(*bar.bar, *bar.label);
}

// Only connects the bar; it shows nothing new until the health changes or UpdateUI or Show is
// called.
void HealthBar::Init(HealthSystem& healthSystem) {
    _healthSystem = &healthSystem;
    healthSystem.onChanged.Subscribe(this, &HealthBar::OnHealthChanged);
}

void HealthBar::OnHealthChanged() {
    progressBar.MoveTo(_healthSystem->GetRatio());
    UpdateText();
}

// Sets the bar's value directly, whereas a health change goes through MoveTo.
void HealthBar::UpdateUI() {
    SetRatio(_healthSystem->GetRatio());
    UpdateText();
}

void HealthBar::UpdateText() {
    healthUI.SetText(Extensions::ToStringFormatted(_healthSystem->CurrentHP(), true, 2) + "/" +
                     Extensions::ToStringFormatted(_healthSystem->MaxHP(), true, 2));
}

void HealthBar::Show() {
    progressBar.SetVisible(true);
    UpdateUI();
}

// The subscription stays, so changes still reach a hidden bar.
void HealthBar::Hide() {
    progressBar.SetVisible(false);
}

void HealthBar::SetRatio(float ratio) {
    progressBar.SetValue(ratio);
}

}  // namespace soulstride
