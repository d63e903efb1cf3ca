#include "core/time/TimeController.h"

#include <algorithm>

#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "economy/statistics/Statistics.h"
#include "engine/scene/Clock.h"

namespace soulstride {

void TimeController::SaveData::Members(Record& record) {
    record("dateTimeLastSave", dateTimeLastSave);
}

void TimeController::OnCreated() {
    GetObject().Get<SaveComponent>()->Bind(this, &TimeController::OnSave, &TimeController::OnLoad);
    SaveSystem::Instance()->onDataPassed.Subscribe(this, &TimeController::OnDataPassed);
}

void TimeController::Tick() {
    _playtimeSinceLastSave += Time().RealDelta();
}

double TimeController::TotalActivePlayTime() const {
    return Statistics::Instance()->Lifetime().playTime + _playtimeSinceLastSave;
}

TimeController::SaveData TimeController::OnSave() {
    // A clock that was set back would have the next start pay again for time that was already paid or played.
    _dateTimeLastSave = std::max(_dateTimeLastSave, Time().Now());
    return {_dateTimeLastSave};
}

void TimeController::OnDataPassed() {
    if (const auto loaded = std::exchange(_saveData, std::nullopt)) {
        _dateTimeLastSave = loaded->dateTimeLastSave;
    }
}

}  // namespace soulstride
