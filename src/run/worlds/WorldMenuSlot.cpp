/*
 * Lays out one world's row from left to right: picture, facts, an optional hard-mode part and the
 * travel button. The widgets are created once and their pointers kept, so that UpdateUI can fill
 * in the figures on each refresh. Travelling goes through WorldController, with the button's rules
 * deciding when a click is held back.
 */
#include "run/worlds/WorldMenuSlot.h"

#include <fmt/format.h>

#include "combat/levels/EnemyLevelController.h"
#include "core/helpers/Extensions.h"
#include "economy/statistics/Statistics.h"
#include "progression/hardmode/HardmodeController.h"
#include "progression/hardmode/HardmodeUI.h"
#include "run/worlds/WorldController.h"
#include "run/worlds/WorldManager.h"
#include "ui/kit/Kit.h"
#include "ui/menu/PreventButtonOnClick.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {
namespace {

constexpr float SLOT_HEIGHT = 184;
// The height of 148 leaves 36 of the row's 184 for the space above and below the picture.
constexpr Vec2 PICTURE_SIZE{250, 148};
constexpr float HARDMODE_WIDTH = 310;
constexpr float TRAVEL_WIDTH = 190;

/// The menu must be no way out of a hard-mode run, of a fight, or of death.
PreventButtonOnClick::Rules TravelRules(WorldName destination) {
    return {.preventInWorld = WorldName::DEATH_REALM,
            .preventInCombat = true,
            .preventWhileGathering = true,
            .preventWhen = [destination] {
                // Both controllers are asked whenever the rule is checked, as their answers change
                // after the slot is built. The destination is copied because the lambda outlives
                // this function's parameter.
                return HardmodeController::Instance()->IsUnderWay() ||
                       WorldController::Instance()->GetCurrentWorld() == destination;
            }};
}

}  // namespace

void WorldMenuSlot::OnCreated() {
    Widget& row = GetObject().Get<Widget>()->Height(SLOT_HEIGHT).Padding(16, 10);
    Kit::Icon(row, World::Load(_worldName).icon).Size(PICTURE_SIZE.x, PICTURE_SIZE.y);
    AddFacts(Kit::Down(row, 2, "Facts").Gather(At::LEFT).Grow());
    // The Cavern has no hard mode, so its _hardmodeUI stays null and UpdateUI has to test for
    // that.
    if (_worldName != WorldName::CAVERN) {
        _hardmodeUI = &row.Add("Hardmode").Width(HARDMODE_WIDTH).GetObject().Add<HardmodeUI>();
        _hardmodeUI->InitStartButton(_worldName);
    }
    AddTravel(Kit::Down(row, 6, "Travel").Gather(At::BOTTOM).Padding({0, 0, 0, 18}).Width(TRAVEL_WIDTH));
}

void WorldMenuSlot::AddFacts(Widget& column) {
    Kit::Label(column, Theme::HEADING.Sized(34)).Bind([this] {
        return WorldManager::GetLocalizedWorldName(_worldName);
    });
    _maxLevelUI = &Kit::Label(column, Theme::VALUE);
    _maxEnemyLevelUI = &Kit::Label(column, Theme::NOTE);
    _equipmentModifierUI = &Kit::Label(column, Theme::GAIN.Sized(22));
}

void WorldMenuSlot::AddTravel(Widget& column) {
    _currentWorldIndicatorUI = &Kit::Caption(column, "Worlds/Current", Theme::GAIN).Align(At::CENTER);
    _selectWorldButton = Kit::TextButton(column, "SelectWorld", "Worlds/Travel", Kit::Tone::BUY).button;
    _selectWorldButton->Width(TRAVEL_WIDTH);
    // The rules sit on the button's own object, and Travel itself checks nothing, so a direct call
    // to Travel would bypass them.
    _selectWorldButton->GetObject().Add<PreventButtonOnClick>(TravelRules(_worldName));
    _selectWorldButton->onClick.Subscribe(this, &WorldMenuSlot::Travel);
}

void WorldMenuSlot::Travel() {
    TabMenu::Instance()->Hide();
    WorldController::Instance()->ChangeWorld(_worldName, true);
}

// Relies on OnCreated having made the labels and on WorldManager holding this world, whose record
// is dereferenced directly. The manager's constructor adds a record for each WorldName.
void WorldMenuSlot::UpdateUI() {
    const World& world = *WorldManager::Instance()->GetWorld(_worldName);
    const bool isCurrent = WorldController::Instance()->GetCurrentWorld() == _worldName;
    _currentWorldIndicatorUI->SetVisible(isCurrent);
    const LargeNumber highest = Statistics::Instance()->GetLifetimeHighestWorldLevel(_worldName);
    // Pairs the level the world has now with the highest one in the lifetime statistics, which may
    // differ once a level has been reduced or reset.
    _maxLevelUI->SetText(Localize("Level/OfHighest", {world.level.ToString(), highest.ToString()}));
    const LargeNumber enemyLevel = EnemyLevelController::Instance()->GetMaxEnemyLevel(_worldName);
    _maxEnemyLevelUI->SetText(Localize("MaxEnemyLevel") + ": " + Extensions::ToStringFormatted(enemyLevel, true, 2));
    // The factor is shown with one decimal, so 2 reads as "2.0".
    _equipmentModifierUI->SetText(
        Localize("Worlds/EquipmentModifier", {Named("value", fmt::format("{:.1f}", world.bonusFactor))}));
    if (_hardmodeUI) {
        _hardmodeUI->UpdateUI(_worldName);
    }
}

}  // namespace soulstride
