/*
 * Registers the three scene recipes under their indices before asking the stage to load the boot
 * scene.
 */
#include "scenes/Scenes.h"

#include "core/startup/GameManager.h"

namespace soulstride {

void StartGame() {
    TheStage().DefineScene(SceneIndex::BOOT, BootScene());
    TheStage().DefineScene(SceneIndex::MAIN, MainScene());
    TheStage().DefineScene(SceneIndex::TITLE, TitleScene());
    TheStage().LoadScene(SceneIndex::BOOT);
}

}  // namespace soulstride
