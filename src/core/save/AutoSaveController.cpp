#include "core/save/AutoSaveController.h"

#include "core/save/SaveSystem.h"
#include "engine/Engine.h"
#include "engine/scene/Clock.h"

namespace soulstride {

void AutoSaveController::OnCreated() {
    // A save that could not be written is tried again an interval later, not at every frame.
    SaveSystem::Instance()->onSavedLocal.Subscribe(this, [this] { _timer = 0; });
    SaveSystem::Instance()->onSaveFailed.Subscribe(this, [this] { _timer = 0; });
    TheEngine().onFocusChanged.Subscribe(this, [](bool focused) {
        if (!focused && TheDevice().endsUnseenWhenHidden) {
            SaveSystem::Instance()->Save();
        }
    });
}

void AutoSaveController::Tick() {
    if (_timer > _saveIntervalSeconds) {
        SaveSystem::Instance()->SaveOnInterval();
    }
    _timer += Time().Delta();
}

}  // namespace soulstride
