#include "core/time/TimerController.h"

#include <algorithm>

#include "core/numbers/Saturating.h"
#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "engine/scene/Clock.h"
#include "progression/offline/OfflineProgressController.h"

namespace soulstride {

void TimerController::SaveData::Members(Record& record) {
    record("timers", timers);
    record.Require(std::ranges::all_of(timers, [](const auto& timer) { return timer.second >= 0; }),
                   "a timer is negative");
}

void TimerController::OnCreated() {
    GetObject().Get<SaveComponent>()->Bind(this, &TimerController::OnSave, &TimerController::OnLoad);
    SaveSystem::Instance()->onDataPassed.Subscribe(this, &TimerController::OnDataPassed);
    if (auto* offline = OfflineProgressController::Instance()) {
        offline->OnOfflineProgress.Subscribe(this, [this](const OfflineProgressArgs& away) {
            UpdateTimers(std::max(0, SaturatingInt(away.secondsPassed)));  // A clock set back adds no time.
        });
    }
}

void TimerController::AddTimer(TimerType type, int durationSeconds) {
    if (_activeTimers.emplace(type, std::max(0, durationSeconds)).second) {
        onTick.Raise({type});
    }
}

int TimerController::GetRemainingSeconds(TimerType type) const {
    const auto timer = _activeTimers.find(type);
    return timer == _activeTimers.end() ? 0 : timer->second;
}

void TimerController::Tick() {
    if (_activeTimers.empty()) {
        return;
    }
    if (_timer >= 1) {
        _timer = 0;
        UpdateTimers(1);
    } else {
        _timer += Time().RealDelta();
    }
}

void TimerController::UpdateTimers(int seconds) {
    // A handler may start the next countdown, which this pass must leave alone.
    for (const auto& [type, before] : std::map(_activeTimers)) {
        if (const int left = before - seconds; left >= 1) {
            _activeTimers[type] = left;
        } else {
            _activeTimers.erase(type);
            onFinish.Raise({type, seconds, -left});
        }
        onTick.Raise({type});
    }
}

void TimerController::OnDataPassed() {
    if (const auto loaded = std::exchange(_saveData, std::nullopt)) {
        _activeTimers = loaded->timers;
    }
}

}  // namespace soulstride
