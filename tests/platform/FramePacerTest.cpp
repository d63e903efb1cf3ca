#include "platform/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace soulstride {
namespace {

/// The game's frames in `seconds` of a screen refreshing `screenRate` times a second, each call a little off its beat
/// as a browser's are, and the longest gap between two frames in the screen's frames.
struct Paced {
    int frames = 0;
    int longestGap = 0;
};

Paced Pace(double screenRate, int frameRate, double seconds = 10) {
    FramePacer pacer;
    Paced paced;
    int gap = 0;
    const int calls = static_cast<int>(seconds * screenRate);
    for (int call = 0; call < calls; ++call) {
        const double jitter = 0.4 * std::sin(call * 1.7);  // Milliseconds.
        ++gap;
        if (pacer.IsDue(call * 1000 / screenRate + jitter, frameRate)) {
            ++paced.frames;
            paced.longestGap = std::max(paced.longestGap, gap);
            gap = 0;
        }
    }
    return paced;
}

TEST(FramePacerTest, KeepsTheGamesRateWhateverTheScreensRate) {
    for (const double screen : {60.0, 90.0, 120.0, 144.0, 165.0}) {
        for (const int rate : {60, 30, 20}) {
            if (rate > screen) {
                continue;
            }
            const Paced paced = Pace(screen, rate);
            EXPECT_NEAR(paced.frames, rate * 10, rate * 10 * 0.02) << rate << " fps on a " << screen << " Hz screen";
            // Evenly: never more than one screen's frame beyond the even share.
            EXPECT_LE(paced.longestGap, static_cast<int>(std::ceil(screen / rate)) + 1) << rate << " at " << screen;
        }
    }
}

TEST(FramePacerTest, TakesEveryFrameOfAScreenSlowerThanTheRate) {
    EXPECT_EQ(Pace(50, 60, 2).frames, 100);
}

TEST(FramePacerTest, DoesNotCatchUpAfterAPause) {
    FramePacer pacer;
    EXPECT_TRUE(pacer.IsDue(0, 30));
    EXPECT_TRUE(pacer.IsDue(5000, 30));  // Back after the page was hidden.
    int frames = 0;
    for (int call = 1; call <= 60; ++call) {
        frames += pacer.IsDue(5000 + call * 1000.0 / 60, 30);
    }
    EXPECT_NEAR(frames, 30, 1);
}

}  // namespace
}  // namespace soulstride
