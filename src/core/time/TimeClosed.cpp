#include "core/time/TimeClosed.h"

#include <algorithm>

#include "core/time/TimeController.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Log.h"

namespace soulstride {

std::optional<double> SecondsClosed() {
    constexpr int EARLIEST_YEAR = 2022;
    const DateTime lastSave = TimeController::Instance()->DateTimeLastSave();
    if (lastSave.Year() < EARLIEST_YEAR) {
        Log::Warning("No lastDateTime saved -> no offline progress");
        return std::nullopt;
    }
    return std::max(0.0, (Time().Now() - lastSave).TotalSeconds());
}

}  // namespace soulstride
