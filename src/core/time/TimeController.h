#pragma once

#include <optional>

#include "engine/data/TimeValues.h"
#include "engine/scene/Component.h"

namespace soulstride {

class Record;

/// Knows when the game was last saved, which time away is measured from, and how long it has been played since.
class TimeController final : public Component, public Single<TimeController> {
public:
    struct SaveData {
        DateTime dateTimeLastSave;

        void Members(Record& record);
    };

    /// Real seconds.
    double PlaytimeSinceLastSave() const { return _playtimeSinceLastSave; }
    double TotalActivePlayTime() const;
    /// In the year 1 until a save was made or loaded. Time away is measured from it, so it never moves backwards: a
    /// save made while the clock is behind it keeps it.
    DateTime DateTimeLastSave() const { return _dateTimeLastSave; }
    void ResetPlaytimeSinceLastSave() { _playtimeSinceLastSave = 0; }

private:
    void OnCreated() override;
    void Tick() override;

    SaveData OnSave();
    void OnLoad(std::optional<SaveData> data) { _saveData = data; }
    void OnDataPassed();

    double _playtimeSinceLastSave = 0;
    DateTime _dateTimeLastSave;
    std::optional<SaveData> _saveData;
};

}  // namespace soulstride
