#include "core/audio/AudioController.h"
#include "core/input/InputController.h"
#include "core/startup/GameManager.h"
#include "core/startup/LoadingScreen.h"
#include "core/startup/TitleScreen.h"
#include "engine/graphics/Camera.h"
#include "scenes/Scenes.h"

namespace soulstride {

namespace {

/// Keeps the ground the same way above the lower edge, in a window of any shape.
class GroundFraming final : public Component {
    void LateTick() override {
        constexpr Vec2 BOTTOM_CENTER{5, -2.8f};
        GetObject().position = BOTTOM_CENTER + Vec2{0, GetObject().Get<Camera>()->View().size.y / 2};
    }
};

void SetUpBoot(Object& scene) {
    InputController::Instance();  // Before all that reads it, so that it ticks first.
    Object& camera = scene.AddChild("BootCamera");
    camera.Add<Camera>();
    camera.Add<GroundFraming>();
    scene.AddChild("AudioController").Add<AudioController>();
    scene.AddChild("TitleMusic").Add<TitleMusic>();
    auto& loadingScreen = scene.AddChild("LoadingScreen", false).Add<LoadingScreen>();
    scene.AddChild("GameManager").Add<GameManager>(loadingScreen, camera);
}

}  // namespace

SceneRecipe BootScene() {
    return {SetUpBoot};
}

}  // namespace soulstride
