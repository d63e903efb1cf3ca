#pragma once

#include "engine/scene/Stage.h"

namespace soulstride {

class LoadingScreen;

enum class GameState {
    NONE,
    FIRST_APP_START,
    TITLE_SCREEN,
    LOADING_MAIN_SCENE,
    LOAD_SAVE_GAME,
    UNLOAD_TITLE_SCREEN,
    PLAYING
};

namespace SceneIndex {
inline constexpr int BOOT = 0;
inline constexpr int MAIN = 1;
inline constexpr int TITLE = 2;
}  // namespace SceneIndex

/// Carries the app from launch to play, through the game states in their order, once.
class GameManager final : public Component, public Single<GameManager> {
public:
    /// `initCamera` shows the title scene, and is removed once the main scene has brought its own.
    GameManager(LoadingScreen& loadingScreen, Object& initCamera)
        : _loadingScreen(loadingScreen), _initCamera(&initCamera) {}

    GameState gameState = GameState::NONE;
    /// Raised before the state's entry step.
    Event<GameState> onGameStateChanged;
    /// The title's time is nearly up: its music fades out.
    Event<> onLoadingNearlyDone;

    /// Runs the state's entry step, unless it is the current one.
    void SetGameState(GameState state);
    void OnPlayButtonClick();

private:
    void OnCreated() override;
    Routine LoadTitleScene();
    void ShowTermsDialog();
    Routine WaitForTouch();
    Routine LoadMainScene();
    Routine UnloadTitleScene();
    void StartPlaying();
    void TellOfDamage();

    LoadingScreen& _loadingScreen;
    Handle<Object> _initCamera;
    Handle<Object> _dialog;
};

}  // namespace soulstride
