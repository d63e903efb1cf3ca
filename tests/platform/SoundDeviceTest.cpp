/*
 * Checks playback by rendering sound into memory and measuring it, so nothing is judged by ear.
 * Tests start voices on a loopback device, take samples through Listen and compare their loudness,
 * or their difference from another excerpt, with two thresholds. Listen also calls Update between
 * short parts, as a game does from frame to frame.
 */
#include "platform/SoundDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <string>

namespace soulstride {
namespace {

// Samples in one second of rendered sound.
constexpr int RATE = 44100;
// Loudness as a root mean square, where full scale is 1. The wide gap down to SILENT keeps a faint
// remainder from passing for music.
constexpr double AUDIBLE = 0.01;
constexpr double SILENT = 0.0001;

std::filesystem::path Audio(const std::string& name) {
    return std::filesystem::path(SOULSTRIDE_ASSETS) / "audio" / (name + ".ogg");
}

double Rms(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) {
        sum += sample * sample;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// The loudness of what is left after subtracting one excerpt from the other, near 0 if they match.
// Both need the same length: the subtraction stops at the shorter one, and a surplus in the first
// would count in full.
double Difference(std::vector<float> samples, std::span<const float> others) {
    std::ranges::transform(samples, others, samples.begin(), std::minus<>());
    return Rms(samples);
}

class SoundDeviceTest : public testing::Test {
protected:
    // Ends a test at once if no device could be opened, before anything uses the pointer.
    void SetUp() override { ASSERT_TRUE(_device); }

    /// What is heard next, with an update every tenth of a second.
    std::vector<float> Listen(double seconds) {
        std::vector<float> heard;
        // Goes in steps of 4410 samples with a shorter last one: a quarter of a second is 4410,
        // 4410 and 2205.
        for (int left = static_cast<int>(std::lround(seconds * RATE)); left > 0; left -= RATE / 10) {
            const std::vector<float> part = _device->Render(std::min(left, RATE / 10));
            heard.insert(heard.end(), part.begin(), part.end());
            _device->Update();
        }
        return heard;
    }

    /// Half a second of the looping title music, heard `wait` seconds after starting it at `start`.
    std::vector<float> Excerpt(double start, double wait) {
        // A new device for each excerpt, so no earlier voice or fade gets into the comparison.
        _device = SoundDevice::OpenLoopback();
        _device->Stream(Audio("music/title"), 1, start, true);
        Listen(wait);
        return Listen(0.5);
    }

    /// The level once a change's short fade is over.
    double Level() {
        Listen(0.1);
        return Rms(Listen(0.3));
    }

    std::unique_ptr<SoundDevice> _device = SoundDevice::OpenLoopback();
};

TEST_F(SoundDeviceTest, MusicIsHeardUnlessMutedPausedSuspendedOrStopped) {
    const auto voice = _device->Stream(Audio("music/forest"), 1, 0, true);
    EXPECT_GT(Level(), AUDIBLE);
    _device->SetGain(voice, 0);
    EXPECT_LT(Level(), SILENT);
    _device->SetGain(voice, 1);
    _device->SetPaused(voice, true);
    EXPECT_LT(Level(), SILENT);
    _device->SetPaused(voice, false);
    // Suspended after the pause was lifted, so the silence comes from the suspension alone.
    _device->SetSuspended(true);
    EXPECT_LT(Level(), SILENT);
    _device->SetSuspended(false);
    EXPECT_GT(Level(), AUDIBLE);
    _device->Stop(voice);
    EXPECT_LT(Level(), SILENT);
}

TEST_F(SoundDeviceTest, SeekingArrivesWherePlayingWould) {
    const auto played = Excerpt(0, 2.5);
    // Both excerpts cover the music from 2.5 to 3 seconds. The next one starts at 1.5, which shows
    // that a wrong position would be noticed.
    EXPECT_LT(Difference(Excerpt(2, 0.5), played), SILENT);
    EXPECT_GT(Difference(Excerpt(1, 0.5), played), AUDIBLE);
}

TEST_F(SoundDeviceTest, ALoopStartsOverWithoutAGap) {
    const double length = SoundLength(Audio("music/title"));
    // Starting half a second before the end and waiting 0.7 leads 0.2 seconds into the next round,
    // where the other excerpt begins.
    EXPECT_LT(Difference(Excerpt(length - 0.5, 0.7), Excerpt(0, 0.2)), AUDIBLE);
}

TEST_F(SoundDeviceTest, AStreamRecoversFromALongFrame) {
    _device->Stream(Audio("music/forest"), 1, 0, true);
    // Two seconds without an Update, so the stream gets no chance to refill in between.
    _device->Render(2 * RATE);
    EXPECT_GT(Level(), AUDIBLE);
}

TEST_F(SoundDeviceTest, SoundsEndAndNeverCrowdOutMusic) {
    // A file that can't be opened gives voice 0.
    EXPECT_EQ(_device->Play(Audio("missing"), 1, 1, false), 0u);
    EXPECT_EQ(_device->Stream(Audio("missing"), 1, 0, false), 0u);
    // Streamed at gain 0, so the loudness measured below comes from the jumps alone, while the
    // voice has to survive them.
    const auto music = _device->Stream(Audio("music/forest"), 0, 0, true);
    SoundDevice::Voice last = 0;
    for (int i = 0; i < 300; ++i) {
        last = _device->Play(Audio("sounds/jump"), 0.02f, 1, false);
    }
    // After 300 sounds at once the newest still gets a voice. Half a second later it has ended by
    // itself.
    EXPECT_TRUE(_device->IsPlaying(last));
    EXPECT_GT(Rms(Listen(0.5)), AUDIBLE);
    EXPECT_FALSE(_device->IsPlaying(last));
    EXPECT_TRUE(_device->IsPlaying(music));
}

TEST_F(SoundDeviceTest, SoundsThatCoincideStayUnderFullScale) {
    // A critical hit with the crit skill: three thumps on the same sample, over the loudest stretch of music.
    _device->Stream(Audio("music/coast"), 1, 57.8, true);
    for (const char* name : {"hit_1", "crit", "crit", "shield_slam", "swing_1"}) {
        _device->Play(Audio(std::string("sounds/") + name), 1, 1, false);
    }
    const auto heard = Listen(0.7);
    const auto [lowest, highest] = std::ranges::minmax(heard);
    EXPECT_LE(std::max(-lowest, highest), 1);
    // The start must still be loud, or turning everything down would pass the check above.
    EXPECT_GT(Rms(std::span(heard).first(RATE / 5)), 0.1);
}

TEST_F(SoundDeviceTest, TracksAreLongEquallyLoudAndUnclipped) {
    for (const std::string name : {"title", "forest", "coast", "cavern", "death_realm", "fight_forest", "fight_coast",
                                   "fight_cavern", "hardmode"}) {
        SCOPED_TRACE(name);
        const double length = SoundLength(Audio("music/" + name));
        ASSERT_GE(length, 45);
        _device->Stream(Audio("music/" + name), 1, 0, false);
        const auto heard = Listen(length);
        // Within 2 decibels of -20, which is a root mean square between about 0.08 and 0.13.
        EXPECT_NEAR(20 * std::log10(Rms(heard)), -20, 2);
        const auto [lowest, highest] = std::ranges::minmax(heard);
        EXPECT_LT(std::max(-lowest, highest), 0.95f);
        // The mean has to lie near 0, so the wave is centred. Adding up from 0.0 keeps the long
        // sum in double.
        EXPECT_LT(std::abs(std::accumulate(heard.begin(), heard.end(), 0.0)) / static_cast<double>(heard.size()),
                  0.002);
    }
}

}  // namespace
}  // namespace soulstride
