/*
 * Runs repeated actions as routines on a lasting host object, and words a time span in the
 * selected language.
 */
#include "core/helpers/Helper.h"

#include "core/helpers/Lasting.h"
#include "engine/text/Localization.h"

namespace soulstride {

namespace {

/// Owns the repeated actions' routines, so that they outlive whoever asked for them.
class RoutineHost final : public Component {
public:
    // The action is taken by value, so the routine's own frame keeps it alive across the waits.
    // With an initial delay of 1, a delay of 2 and a count of 3, it runs after about 1, 3 and 5
    // seconds. An empty action is skipped, but the waits still pass.
    Routine Repeat(float initialDelay, float delay, int count, std::function<void()> action) {
        co_await Seconds{initialDelay};
        for (int i = 0; i < count; ++i) {
            if (action) {
                action();
            }
            co_await Seconds{delay};
        }
    }
};

}  // namespace

void Helper::RepeatAction(float initialDelay, float delay, int count, std::function<void()> action) {
    auto* host = FindOrCreate<RoutineHost>("RepeatAction");
    host->StartRoutine(host->Repeat(initialDelay, delay, count, std::move(action)));
}

std::string Helper::GetLocalizedDuration(TimeSpan duration) {
    const std::pair<int, const char*> parts[] = {{duration.Days(), "OfflineTime/Days"},
                                                 {duration.Hours(), "OfflineTime/Hours"},
                                                 {duration.Minutes(), "OfflineTime/Minutes"},
                                                 {duration.Seconds(), "OfflineTime/Seconds"}};
    std::string text;
    for (const auto& [count, unitKey] : parts) {
        // A span whose four parts are all 0 gives an empty text, so a caller that needs words for
        // it must supply them.
        if (count != 0) {
            text += (text.empty() ? "" : " ") + std::to_string(count) + " " + Localize(unitKey, {count});
        }
    }
    return text;
}

}  // namespace soulstride
