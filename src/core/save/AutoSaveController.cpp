#include "core/save/AutoSaveController.h"

#include "core/save/SaveSystem.h"
#include "engine/scene/Clock.h"

namespace soulstride {

void AutoSaveController::OnCreated() {
    SaveSystem::Instance()->onSavedLocal.Subscribe(this, [this] { _timer = 0; });
}

void AutoSaveController::Tick() {
    if (_timer > _saveIntervalSeconds) {
        SaveSystem::Instance()->Save();
    }
    _timer += Time().Delta();
}

}  // namespace soulstride
