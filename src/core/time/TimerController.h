#pragma once

#include <map>
#include <optional>

#include "core/time/TimerType.h"
#include "engine/scene/Component.h"

namespace soulstride {

class Record;

struct TimerArgs {
    TimerType timerType;
    /// The seconds taken off by the step that finished the timer, and how many of them went past zero; 0 in ticks.
    int elapsedSeconds = 0;
    int offlineOvershoot = 0;
};

/// Countdowns in whole seconds of real time, one of each type. They are saved, and time away counts too.
class TimerController final : public Component, public Single<TimerController> {
public:
    struct SaveData {
        std::map<TimerType, int> timers;

        void Members(Record& record);
    };

    Event<const TimerArgs&> onTick;
    Event<const TimerArgs&> onFinish;

    /// Does nothing while one of that type runs.
    void AddTimer(TimerType type, int durationSeconds);
    /// 0 when none runs.
    int GetRemainingSeconds(TimerType type) const;

private:
    void OnCreated() override;
    void Tick() override;
    void UpdateTimers(int seconds);

    SaveData OnSave() { return {_activeTimers}; }
    void OnLoad(std::optional<SaveData> data) { _saveData = std::move(data); }
    void OnDataPassed();

    std::map<TimerType, int> _activeTimers;
    float _timer = 0;
    std::optional<SaveData> _saveData;
};

}  // namespace soulstride
