/*
 * Switches the music between fights and worlds and checks which sources are still in use
 * afterwards. InUse sums up the state as a sorted list of clips, so one comparison finds both a
 * missing track and one left behind. Fights are only announced to MusicController, never fought.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/audio/AudioController.h"
#include "core/audio/MusicController.h"
#include "core/debug/DebugGlobals.h"
#include "engine/audio/AudioSource.h"
#include "platform/SoundDevice.h"
#include "run/worlds/WorldController.h"
#include "support/Rig.h"

namespace soulstride {
namespace {

/// The clips of the sources that are out of the pool, with a mark on those that are paused.
std::vector<std::string> InUse() {
    std::vector<std::string> clips;
    for (const AudioSource* source : FindAll<AudioSource>()) {
        // A paused source still counts as running, so the world's track stays listed during a
        // fight.
        if (source->track == SoundTrack::Music && source->IsRunning()) {
            clips.push_back(source->clip + (source->IsPlaying() ? "" : " paused"));
        }
    }
    // Sorting makes the result independent of the order in which the sources are found.
    std::ranges::sort(clips);
    return clips;
}

TEST(Music, FollowsFightsAndWorldsAndLeavesNoSourceBehind) {
    Rig rig;
    Find<DebugGlobals>()->preventCombat = true;
    MusicController& music = *MusicController::Instance();
    rig.Advance(2);
    music.OnCombatStart();
    rig.Advance(1);
    EXPECT_EQ(InUse(), (std::vector<std::string>{"music/fight_forest", "music/forest paused"}));

    for (const WorldName world : {WorldName::COAST, WorldName::FOREST, WorldName::COAST}) {
        music.OnCombatEnd();
        // Only a few frames pass between the changes, so each comes close upon the last. Sources
        // lost in such a rush would turn up in the list below.
        rig.Step(5);
        WorldController::Instance()->ChangeWorld(world, false);
        rig.Step(5);
        music.OnCombatStart();
        rig.Step(5);
    }
    rig.Advance(2);
    EXPECT_EQ(InUse(), (std::vector<std::string>{"music/coast paused", "music/fight_coast"}));
    music.OnCombatEnd();
    rig.Advance(1);
    EXPECT_EQ(InUse(), std::vector<std::string>{"music/coast"});
}

}  // namespace
}  // namespace soulstride
