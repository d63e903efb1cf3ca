/*
 * Runs the dialog in which the player picks a lower highest level for the current world. Opening
 * it reads the world and its highest level, the slider turns a share of that into _targetLevel,
 * and accepting writes the target to the statistics and saves. Nothing outside the dialog changes
 * before that, so closing it drops the choice.
 */
#include "progression/ascension/MaxLevelReducer.h"

#include "core/helpers/Extensions.h"
#include "core/save/SaveSystem.h"
#include "economy/statistics/Statistics.h"
#include "run/worlds/WorldController.h"
#include "run/worlds/WorldManager.h"

namespace soulstride {

// Reads the world and its level again at each opening, before the dialog becomes visible, as both
// may have changed since the last time.
void MaxLevelReducer::Show() {
    StartAtHighestLevel();
    _dialog.backdrop->SetVisible(true);
}

void MaxLevelReducer::OnAcceptButtonClick() {
    WorldController& worlds = *WorldController::Instance();
    Statistics::Instance()->OverrideMaxLevel(worlds.GetCurrentWorld(), _targetLevel);
    // The world is only ever lowered: with a target of 30, a world at level 50 goes to 30, while
    // one at level 20 stays there.
    if (worlds.GetCurrentWorldLevel() > _targetLevel) {
        worlds.ReduceWorldLevel(worlds.GetCurrentWorld(), _targetLevel);
    }
    // The dialog stays open, so it starts over from the maximum that has just been overridden.
    StartAtHighestLevel();
    SaveSystem::Instance()->Save();
}

void MaxLevelReducer::OnCreated() {
    Canvas& screen = Kit::Screen(GetObject(), "Screen", Theme::Order::DIALOG);
    _dialog = Kit::MakeDialog(screen, "ReducerDialog", "Ascension/Reducer/Title", 760);
    Kit::Caption(*_dialog.panel, "Ascension/Reducer/Text", Theme::NOTE).Align(At::CENTER);
    BuildLevels(Kit::Card(*_dialog.panel, "Levels"));

    Widget& buttons = Kit::Across(*_dialog.panel, 24).Gather(At::CENTER);
    Kit::TextButton(buttons, "CloseReducer", "Ascension/Reducer/Close")
        .button->onClick.Subscribe(this, &MaxLevelReducer::Hide);
    Kit::TextButton(buttons, "AcceptReducer", "Ascension/Reducer/Accept", Kit::Tone::DANGER)
        .button->onClick.Subscribe(this, &MaxLevelReducer::OnAcceptButtonClick);
}

void MaxLevelReducer::BuildLevels(Widget& parent) {
    Widget& levels = Kit::Across(parent, 16);
    _currentWorldUI = &Kit::Label(levels, Theme::HEADING);
    Kit::Spacer(levels);
    _currentMaxLevelUI = &levels.Add<Text>("MaxLevel", Theme::LABEL);
    Kit::Icon(levels, "icons/ui/arrow_right", 36);
    _targetLevelUI = &levels.Add<Text>("TargetLevel", Theme::VALUE.Sized(40)).Align(At::CENTER);
    _targetLevelUI->Width(120);

    _slider = &Kit::MakeSlider(parent, "ReducerSlider");
    // The slider gives a share of the highest level, rounded to a whole level: 0.5 of 40 is 20.
    // Max makes level 1 the lowest choice, even at a share of 0.
    _slider->onValueChanged.Subscribe(
        this, [this](float share) { SetTarget(LargeNumber::Max(LargeNumber::Round(_currentMaxLevel * share), 1)); });
}

void MaxLevelReducer::StartAtHighestLevel() {
    const WorldName world = WorldController::Instance()->GetCurrentWorld();
    _currentMaxLevel = Statistics::Instance()->GetLifetimeHighestWorldLevel(world);
    _currentWorldUI->SetText(WorldManager::GetLocalizedWorldName(world));
    _currentMaxLevelUI->SetText(Localize("Ascension/Reducer/Level", {Extensions::ToStringFormatted(_currentMaxLevel)}));
    _slider->SetValue(1, false);
    // Set directly from the maximum, so the target doesn't depend on the slider reporting its new
    // position.
    SetTarget(_currentMaxLevel);
}

void MaxLevelReducer::SetTarget(LargeNumber level) {
    _targetLevel = level;
    _targetLevelUI->SetText(Extensions::ToStringFormatted(level));
}

}  // namespace soulstride
