/*
 * Keeps a flag per tutorial figure and switches two shared widgets on and off. Loading takes two
 * steps: `OnLoad` sets the data aside, and `OnDataPassed` copies it into `hasShown` and reports
 * the controller as initialized. Until then `HasShown` doesn't know the saved flags, so callers
 * need `IsInitialized` first.
 */
#include "progression/tutorial/TutorialController.h"

#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "ui/kit/Kit.h"

namespace soulstride {

void TutorialController::SaveData::Members(Record& record) {
    record("flags", flags);
}

bool TutorialController::IsFigureTalking() const {
    // This has no flag of its own: whoever talks must show the skip button.
    return _skipTutorialButton->IsVisible();
}

bool TutorialController::HasShown(TutorialType tutorialType) const {
    // `find` and not `[]`, which would add an entry; a missing one counts as not shown.
    const auto flag = hasShown.find(tutorialType);
    return flag != hasShown.end() && flag->second;
}

void TutorialController::SetHasShownFlag(TutorialType tutorialType) {
    hasShown[tutorialType] = true;
    SaveSystem::Instance()->Save();
}

void TutorialController::ResetTutorials() {
    for (auto& [type, shown] : hasShown) {
        shown = false;
    }
    SaveSystem::Instance()->Save();
}

void TutorialController::SetSkipTutorialButton(bool state) {
    _skipTutorialButton->SetVisible(state);
}

void TutorialController::SetBlockingPanel(bool state) {
    _topBarBlockingPanel->SetVisible(state);
}

void TutorialController::OnCreated() {
    GetObject().Get<SaveComponent>()->Bind(this, &TutorialController::OnSave, &TutorialController::OnLoad);
    SaveSystem::Instance()->onDataPassed.Subscribe(this, &TutorialController::OnDataPassed);

    Canvas& canvas = Kit::Screen(GetObject(), "TutorialControls", Theme::Order::NOTICES);
    _topBarBlockingPanel = &canvas.Add("TopBarBlocker").Fill({}, At::TOP).Height(200).Solid();
    Button& skip = *Kit::TextButton(canvas, "SkipTutorial", "Tutorial/Skip").button;
    skip.onClick.Subscribe(this, [this] { onSkipTutorialButtonClick.Raise(); });
    _skipTutorialButton = &skip.Place(At::BOTTOM_RIGHT, {-16, -12});
    SetBlockingPanel(false);
    SetSkipTutorialButton(false);
}

void TutorialController::OnDataPassed() {
    // Without saved data the map stays as it is, and the controller still counts as initialized.
    if (_saveData) {
        hasShown = _saveData->flags;
    }
    _isInitialized = true;
}

}  // namespace soulstride
