/*
 * Keeps the HUD's speed button in step with two things: the bonus, which arrives through
 * MovementController's event, and the mode, which changes on a press. Both paths store their value
 * and then go through UpdateDisplay, which redraws everything from the two fields. A press also
 * tells MovementController whether boosts are allowed, while the choice between the two scrap
 * modes is only readable through Mode().
 */
#include "run/movement/SpeedIndicator.h"

#include <fmt/format.h>

#include "core/helpers/Extensions.h"
#include "progression/features/FeatureManager.h"
#include "run/movement/MovementController.h"
#include "run/movement/SpeedIndicatorModesUI.h"
#include "ui/kit/Kit.h"
#include "ui/notices/FeedbackManager.h"

namespace soulstride {
namespace {

constexpr float BADGE_SIDE = 38;
constexpr Vec2 BADGE_OFFSET{8, -12};

}  // namespace

void SpeedIndicator::OnCreated() {
    Canvas& screen = Kit::Screen(GetObject(), "SpeedScreen", Theme::Order::HUD);
    _container = &Kit::Across(screen, 16, "Speed").Place(At::BOTTOM_LEFT, {14, -8});
    const Kit::LabeledButton button = Kit::IconButton(*_container, "SpeedButton", "icons/ui/speed1");
    // OnPressed plays its own sound, and only when the mode really changes.
    button.button->clickSound.clear();
    button.button->onClick.Subscribe(this, &SpeedIndicator::OnPressed);
    _speedIndicator = button.icon;
    _scrapMetalIcon = &Kit::Icon(*button.button, "icons/items/scrap_metal", BADGE_SIDE);
    _scrapMetalIcon->Place(At::TOP_RIGHT, BADGE_OFFSET);
    _scrapMetalOffIcon = &Kit::Icon(*button.button, "icons/ui/forbidden", BADGE_SIDE);
    _scrapMetalOffIcon->Place(At::TOP_RIGHT, BADGE_OFFSET);
    _speedIndicatorModesUI =
        &Kit::Down(*_container, 0, "Modes").Gather(At::LEFT).GetObject().Add<SpeedIndicatorModesUI>();
    MovementController::Instance()->onBonusSpeedChanged.Subscribe(this, &SpeedIndicator::OnBonusSpeedChanged);
    // Comes last because it uses the widgets made above. With a bonus of 0 and the starting mode
    // it hides the button.
    UpdateDisplay();
}

void SpeedIndicator::OnBonusSpeedChanged(int bonus) {
    // The new bonus is stored either way; a repeated value neither redraws nor punches the icon.
    if (std::exchange(_speedBonus, bonus) != bonus) {
        UpdateDisplay();
        _feedback.Play(_speedIndicator->GetObject());
    }
}

void SpeedIndicator::OnPressed() {
    if (!FeatureManager::Instance()->IsInstantKillSpeedBoostUnlocked()) {
        return;
    }
    _mode = Extensions::Next(_mode);
    MovementController::Instance()->AllowSpeedBoost(_mode != ScrapSpeedMode::DEACTIVATED);
    UpdateDisplay();
    FeedbackManager::Instance()->randomPopSoundFeedbacks.Play();
}

void SpeedIndicator::UpdateDisplay() {
    const bool off = _mode == ScrapSpeedMode::DEACTIVATED;
    // The button stays visible in DEACTIVATED even with no bonus, as it is the way back to the
    // other modes.
    _container->SetVisible(off || _speedBonus > 0);
    // The lower bound of 1 keeps the name at "speed1" when the bonus is 0.
    _speedIndicator->sprite = off ? "icons/ui/speed_off" : fmt::format("icons/ui/speed{}", std::max(_speedBonus, 1));
    _scrapMetalOffIcon->SetVisible(_mode != ScrapSpeedMode::AUTO_SCRAP);
    _speedIndicatorModesUI->Highlight(_mode);
}

}  // namespace soulstride
