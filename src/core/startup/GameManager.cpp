#include "core/startup/GameManager.h"

#include <algorithm>
#include <array>

#include "combat/enemies/EnemyManager.h"
#include "core/input/InputController.h"
#include "core/save/SaveSystem.h"
#include "core/settings/PlayerPreferences.h"
#include "core/startup/LoadingScreen.h"
#include "core/startup/TermsDialog.h"
#include "engine/Engine.h"
#include "engine/data/Preferences.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Clock.h"
#include "engine/text/Localization.h"
#include "progression/offline/OfflineProgressController.h"
#include "run/movement/MovementController.h"
#include "run/worlds/WorldController.h"
#include "ui/notices/PopupMessage.h"

namespace soulstride {
namespace {

/// The icon sheets that the play screen and a fight show. The others, first shown by a fight's spoils and the menu's
/// screens, follow them at once.
constexpr std::array FIRST_ICONS{"icons/currency", "icons/menu", "icons/stats"};

/// Whether the figures that aren't an enemy's have come: the hero's, the guide's, the companions' and the skills'.
bool SharedFiguresHaveArrived() {
    const auto* enemies = EnemyManager::Instance();
    for (const std::string& name : Art().SheetsIn("figures")) {
        const auto isEnemy = [&name](const EnemyTemplate* enemy) { return "figures/" + enemy->figure == name; };
        if (!(enemies && std::ranges::any_of(enemies->GetAllTemplates(), isEnemy)) &&
            !Art().HasArrived(Art().FindSheet(name))) {
            return false;
        }
    }
    return true;
}

}  // namespace

void GameManager::OnCreated() {
    Time().targetFrameRate = 60;
    StartRoutine(LoadTitleScene());
}

void GameManager::SetGameState(GameState state) {
    if (std::exchange(gameState, state) == state) {
        return;
    }
    onGameStateChanged.Raise(state);
    switch (state) {
        case GameState::NONE:
            break;
        case GameState::FIRST_APP_START:
            ShowTermsDialog();
            break;
        case GameState::TITLE_SCREEN:
            StartRoutine(WaitForTouch());
            break;
        case GameState::LOADING_MAIN_SCENE:
            StartRoutine(LoadMainScene());
            break;
        case GameState::LOAD_SAVE_GAME:
            // Damage found once play has begun, as in the world tree's backup, is told at once.
            SaveSystem::Instance()->onDamageFound.Subscribe(this, [this] {
                if (gameState == GameState::PLAYING) {
                    TellOfDamage();
                }
            });
            SaveSystem::Instance()->ProcessSaveData();
            SetGameState(GameState::UNLOAD_TITLE_SCREEN);
            break;
        case GameState::UNLOAD_TITLE_SCREEN:
            StartRoutine(UnloadTitleScene());
            break;
        case GameState::PLAYING:
            StartPlaying();
            break;
    }
}

Routine GameManager::LoadTitleScene() {
    for (const auto load = TheStage().LoadScene(SceneIndex::TITLE); !load->isDone;) {
        co_await NextFrame{};
    }
    PlayerPreferences& preferences = *PlayerPreferences::Instance();
    if (preferences.IsFirstAppStart() || !preferences.AcceptedTermsAndConditions()) {
        preferences.Set_IsFirstAppStart(false);
        SetGameState(GameState::FIRST_APP_START);
    } else {
        SetGameState(GameState::TITLE_SCREEN);
    }
}

void GameManager::ShowTermsDialog() {
    _dialog = &GetObject().AddChild("TermsDialog");
    _dialog->Add<TermsDialog>().onPlayButtonClick.Subscribe(this, &GameManager::OnPlayButtonClick);
}

void GameManager::OnPlayButtonClick() {
    _dialog->Destroy();
    SetGameState(GameState::TITLE_SCREEN);
}

Routine GameManager::WaitForTouch() {
    for (bool touched = false; !touched;) {
        touched = InputController::Instance()->actionDown;
        co_await NextFrame{};
    }
    SetGameState(GameState::LOADING_MAIN_SCENE);
}

Routine GameManager::LoadMainScene() {
    constexpr float NEARLY_DONE = 0.7f;
    _loadingScreen.GetObject().SetActive(true);
    bool loadingScreenTriggered = false;
    for (const auto load = TheStage().LoadScene(SceneIndex::MAIN); !load->isDone;) {
        _loadingScreen.SetProgress(load->progress);
        if (load->progress > NEARLY_DONE && !std::exchange(loadingScreenTriggered, true)) {
            _loadingScreen.FadeOut();
            onLoadingNearlyDone.Raise();
        }
        co_await NextFrame{};
    }
    _loadingScreen.SetProgress(1);
    _initCamera->Destroy();
    SetGameState(GameState::LOAD_SAVE_GAME);
    if (auto* run = MovementController::Instance()) {
        run->StopMoving();  // Entering the saved world has started it.
    }
}

Routine GameManager::UnloadTitleScene() {
    const auto unload = TheStage().UnloadScene(SceneIndex::TITLE);
    do {
        co_await NextFrame{};
    } while (!unload->isDone);
    // In a browser the figures, the icons and the saved world's scenery may still be on their way; the cover stays
    // until they have come, so that the game never opens on a blank. The saved world's entry waits for its own
    // enemies' figures; those of the other worlds come with their worlds. Of the icons, those of the play screen and a
    // fight are waited for.
    const auto* worlds = WorldController::Instance();
    const auto iconsHaveArrived = [] {
        return std::ranges::all_of(FIRST_ICONS,
                                   [](const char* name) { return Art().HasArrived(Art().FindSheet(name)); });
    };
    while (!SharedFiguresHaveArrived() || !iconsHaveArrived() || (worlds && worlds->IsLeavingWorld())) {
        co_await NextFrame{};
    }
    _loadingScreen.FadeIn();
    SetGameState(GameState::PLAYING);
}

void GameManager::StartPlaying() {
    if (auto* run = MovementController::Instance()) {
        run->StartMoving();
    }
    if (auto* offline = OfflineProgressController::Instance()) {
        offline->Evaluate(true, OfflineProgressController::SINCE_LAST_SAVE);
    }
    if (SaveSystem::Instance()->FoundDamage()) {
        TellOfDamage();
    } else if (Preferences().FoundDamage()) {
        if (auto* popup = PopupMessage::Instance()) {
            popup->Show(Localize("Popup/DamagedSettings"));
        }
    }
}

// Where the player can't reach the data folder, the kept copy was handed to them, and the text says so.
void GameManager::TellOfDamage() {
    if (auto* popup = PopupMessage::Instance()) {
        popup->Show(Localize(TheDevice().handOut ? "Popup/DamagedSaveHandedOut" : "Popup/DamagedSave"));
    }
}

}  // namespace soulstride
