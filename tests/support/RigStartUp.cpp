// The part of the rig that knows the game's start-up.

#include <stdexcept>

#include "core/save/SaveSystem.h"
#include "core/startup/GameManager.h"
#include "engine/data/Enums.h"
#include "engine/widgets/Controls.h"
#include "progression/tutorial/TutorialController.h"
#include "progression/tutorial/TutorialNPC.h"
#include "progression/tutorial/TutorialTextController.h"
#include "support/Rig.h"

namespace soulstride {

namespace {

bool IsIn(GameState state) {
    return GameManager::Instance() && GameManager::Instance()->gameState == state;
}

void MarkTutorialAsSeen() {
    SaveSystem::Instance()->PreventSaving();  // A fresh game has no save file yet.
    for (const TutorialType figure : EnumValues<TutorialType>()) {
        TutorialController::Instance()->SetHasShownFlag(figure);
    }
    SaveSystem::Instance()->AllowSaving();
    for (const auto hint : EnumValues<TutorialTextController::TutorialState>()) {
        TutorialTextController::Instance()->MarkShown(hint);
    }
    for (TutorialNPC* figure : FindAll<TutorialNPC>()) {
        figure->SetEnabled(false);  // It looks at its flag when it is enabled.
        figure->SetEnabled(true);
    }
}

}  // namespace

void Rig::AwaitStartUp(const std::function<bool()>& condition) {
    if (!AdvanceUntil(condition, 10)) {
        throw std::runtime_error("the game doesn't get through its start-up");
    }
}

void Rig::ApproachLoad() {
    AwaitStartUp([] { return IsIn(GameState::FIRST_APP_START) || IsIn(GameState::TITLE_SCREEN); });
    if (IsIn(GameState::FIRST_APP_START)) {
        if (!FindWidget("AcceptTerms")->GetObject().Get<Toggle>()->IsOn()) {
            Tap("AcceptTerms");
        }
        Tap("Play");
    }
    TapAt(OpenSpot());
    AwaitStartUp([] { return TutorialController::Instance() != nullptr; });  // From the main scene's last step.
}

void Rig::EnterPlay() {
    AwaitStartUp([] { return IsIn(GameState::PLAYING); });
    if (!_options.tutorial) {
        MarkTutorialAsSeen();
    }
    AwaitStartUp([this] { return FindWidget("LoadingScreen") == nullptr; });
}

}  // namespace soulstride
