/*
 * Adds the time, timer, auto-save, music and advertising services directly under the scene. Both
 * time controllers go through AddSaving.
 */
#include "core/ads/AdController.h"
#include "core/ads/LocalAdService.h"
#include "core/audio/DEBUG_PlayingAudioSources.h"
#include "core/audio/MusicController.h"
#include "core/save/AutoSaveController.h"
#include "core/save/SaveComponent.h"
#include "core/time/TimeController.h"
#include "core/time/TimerController.h"
#include "engine/Engine.h"
#include "scenes/main/Setup.h"

namespace soulstride {

void SetUpCore(Object& scene) {
    constexpr float AUTO_SAVE_SECONDS = 10;
    AddSaving<TimeController>(scene, "TimeController", "6f1d3a52-8c47-4b0e-9a65-d2e71c40b893");
    AddSaving<TimerController>(scene, "TimerController", "b94e07c1-25fa-4d38-8e1b-73a6c5f9d024");
    scene.AddChild("AutoSaveController").Add<AutoSaveController>(AUTO_SAVE_SECONDS);
    scene.AddChild("MusicController").Add<MusicController>();
    // Other builds get no "AudioLog" object at all.
    if (DEVELOPMENT_BUILD) {
        scene.AddChild("AudioLog").Add<DEBUG_PlayingAudioSources>();
    }

    Object& advertising = scene.AddChild("AdController");
    // The inner Add runs first, as the controller's constructor needs the service. Both end up on
    // the same object.
    advertising.Add<AdController>(advertising.Add<LocalAdService>());
}

}  // namespace soulstride
