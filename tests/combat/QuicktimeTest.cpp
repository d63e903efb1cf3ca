/*
 * Plays two timed challenges with simulated taps and records their outcomes as text. One is the
 * tap event that QuicktimeController starts, the other the TapEvent strip, which runs while its
 * object is active. Both tests hold fights off and move time on by hand through the Rig.
 */
#include <gtest/gtest.h>

#include "combat/quicktime/QuickTimeEventDifficultySO.h"
#include "combat/quicktime/QuicktimeController.h"
#include "combat/quicktime/QuicktimeVisual_Tap.h"
#include "combat/quicktime/TapEvent.h"
#include "support/Arena.h"

namespace soulstride {

namespace {

// Fits any challenge with onHit and onMiss. The caller's string is captured by reference, so
// clearing it starts a new record without subscribing again.
template <class Challenge>
void NoteOutcomes(Challenge& challenge, std::string& outcomes) {
    challenge.onHit.Subscribe(&challenge, [&outcomes] { outcomes += "hit "; });
    challenge.onMiss.Subscribe(&challenge, [&outcomes] { outcomes += "miss "; });
}

TEST(Quicktime, OnlyTapsOnTheLeftCountAndTheOutcomeWaitsForTheTimeToRunOut) {
    Rig rig;
    DebugGlobals::Instance()->preventCombat = true;
    std::string outcomes;
    NoteOutcomes(*QuicktimeController::Instance(), outcomes);
    for (const int taps : {1, 2, 3, 4}) {
        // Equal bounds leave the random event no choice, so the loop below knows how many taps it
        // wants.
        QuickTimeEventDifficultySO difficulty{.durationPerTap = 0.25f, .tapCountMin = taps, .tapCountMax = taps};
        for (const float x : {400.0f, 900.0f}) {
            outcomes.clear();
            QuicktimeController::Instance()->StartRandomQuicktimeEvent(difficulty);
            for (int tap = 0; tap < taps; ++tap) {
                rig.TapAt({x, 300});
            }
            // Even the last tap needed settles nothing yet; the outcome comes only when the time
            // is up.
            EXPECT_EQ(outcomes, "");
            rig.Advance(difficulty.TotalTime + 0.6f);
            EXPECT_EQ(outcomes, x < 640 ? "hit " : "miss ");
            EXPECT_FALSE(Find<QuicktimeVisual_Tap>());
        }
    }
    EXPECT_EQ(rig.Errors(), std::vector<std::string>{});
}

TEST(Quicktime, TheRhythmStripFollowsItsPatternAndJudgesTaps) {
    Rig rig;
    DebugGlobals::Instance()->preventCombat = true;
    TapEvent::Tuning::Load() = {.timeUnit = 0.5f, .breakTime = 2, .moveSpeed = 0.25f, .patterns = {"1 2"}};
    TapEvent& strip = *TapEvent::Instance();
    std::string outcomes;
    NoteOutcomes(strip, outcomes);
    strip.GetObject().SetActive(true);
    // The waits add up to 0.4, 0.6, 1.4, 1.6, 2.4 and 2.6 seconds, so each new marker is caught
    // between a check just before it and one just after.
    for (const auto& [wait, markers] : {std::pair{0.4f, 0}, {0.2f, 1}, {0.8f, 1}, {0.2f, 2}, {0.8f, 2}, {0.2f, 3}}) {
        rig.Advance(wait);
        EXPECT_EQ(strip.MarkerCount(), markers);
    }
    // Too early for any marker, so this tap misses; 1.35 seconds later the same kind of tap hits.
    rig.TapAt(rig.OpenSpot());
    rig.Advance(1.35f);
    rig.TapAt(rig.OpenSpot());
    EXPECT_EQ(outcomes, "miss hit ");
    // Switching the strip off must also clear the markers still on their way.
    strip.GetObject().SetActive(false);
    EXPECT_EQ(strip.MarkerCount(), 0);
}

}  // namespace

}  // namespace soulstride
