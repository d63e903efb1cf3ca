/*
 * Checks that timers run in real seconds, also while the menu is open or the game is away.
 */
#include <gtest/gtest.h>

#include "core/save/SaveSystem.h"
#include "core/time/TimerController.h"
#include "support/Rig.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {
namespace {

constexpr TimerType BOOST = TimerType::CRAFTING_SPEED_BOOST;

// The timer of 99 s must be ignored while the one of 3 s runs, or the ticks would not start at 3.
// The 50 s set within onFinish must last, and not be cleared away with the timer that has just
// ended.
TEST(Timers, CountRealSecondsAndMayBeRestartedAsTheyFinish) {
    Rig rig;
    TimerController& timers = *TimerController::Instance();
    std::vector<int> ticks;
    timers.onTick.Subscribe(&timers, [&] { ticks.push_back(timers.GetRemainingSeconds(BOOST)); });
    timers.onFinish.Subscribe(&timers, [&] { timers.AddTimer(BOOST, 50); });
    TabMenu::Instance()->Show();
    timers.AddTimer(BOOST, 3);
    timers.AddTimer(BOOST, 99);
    rig.Advance(3.5f);
    EXPECT_EQ(ticks, (std::vector{3, 2, 1, 50, 50}));
}

TEST(Timers, AreSavedAndTakeTimeAway) {
    Rig rig;
    TimerController::Instance()->AddTimer(BOOST, 1000);
    SaveSystem::Instance()->Save();
    rig.Restart(300);
    TimerController& timers = *TimerController::Instance();
    const int left = timers.GetRemainingSeconds(BOOST);
    EXPECT_NEAR(left, 700, 2);

    int overshoot = -1;
    timers.onFinish.Subscribe(&timers, [&](const TimerArgs& args) { overshoot = args.offlineOvershoot; });
    // Away for 150.5 s longer than the timer had left, so about 150 s must be reported as
    // overshoot.
    rig.Suspend(left + 150.5);
    rig.Step(2);
    EXPECT_NEAR(overshoot, 150, 1);
}

}  // namespace
}  // namespace soulstride
