#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/effects/Effect.h"
#include "platform/SoundDevice.h"
#include "support/Rig.h"

namespace soulstride {
namespace {

/// Keeps in `peak` the loudest sample that the loopback device has played after each frame; without a device, nothing.
void ListenForThePeak(Rig& rig, SoundDevice* device, float& peak) {
    rig.afterFrame = [device, &peak](float seconds) {
        if (!device) {
            return;
        }
        for (const float sample : device->Render(static_cast<int>(std::lround(seconds * 44100)))) {
            peak = std::max(peak, std::abs(sample));
        }
    };
}

constexpr const char* LATE_TRACK = "assets/audio/music/coast.ogg";

TEST(AudioSource, ATrackWaitsSilentForItsFileAndStartsWhereItWasAskedToOnceItComes) {
    for (const bool pausedMeanwhile : {false, true}) {
        // Where the program's OpenAL has no loopback device, as under Node, only the track's own time is watched.
        const auto device = SoundDevice::OpenLoopback();
        Rig rig({.start = Rig::Start::EMPTY, .late = {LATE_TRACK}, .sound = device.get()});
        float peak = 0;
        ListenForThePeak(rig, device.get(), peak);
        auto& track = rig.Root().AddChild("Music").Add<AudioSource>("music/coast", SoundTrack::Music);
        track.loop = true;
        track.Play(12);
        rig.Advance(2);
        EXPECT_TRUE(track.IsPlaying()) << pausedMeanwhile;
        EXPECT_EQ(track.Position(), 12) << pausedMeanwhile;
        EXPECT_EQ(peak, 0) << pausedMeanwhile;
        if (pausedMeanwhile) {
            track.Pause();
        }

        rig.Deliver(LATE_TRACK);
        rig.Advance(1);
        EXPECT_NEAR(track.Position(), pausedMeanwhile ? 12 : 13, 0.05f) << pausedMeanwhile;
        EXPECT_EQ(track.IsPlaying(), !pausedMeanwhile);
        if (device) {
            EXPECT_EQ(peak > 0.01f, !pausedMeanwhile);
        }
        track.UnPause();
        rig.Advance(1);
        EXPECT_NEAR(track.Position(), 13 + !pausedMeanwhile, 0.05f) << pausedMeanwhile;
        if (device) {
            EXPECT_GT(peak, 0.01f) << pausedMeanwhile;
        }
    }
}

TEST(AudioSource, AnEffectWhoseSoundIsOnItsWayPlaysSilentWithoutAnErrorAndAloudOnceItComes) {
    const auto device = SoundDevice::OpenLoopback();
    Rig rig({.start = Rig::Start::EMPTY, .late = {"assets/audio/sounds"}, .sound = device.get()});
    float peak = 0;
    ListenForThePeak(rig, device.get(), peak);
    Object& shield = rig.Root().AddChild("Shield");
    Effect tap("combat/shield_tap");
    tap.Play(shield);
    rig.Advance(0.5f);
    EXPECT_EQ(rig.Errors(), std::vector<std::string>{});
    EXPECT_EQ(peak, 0);

    rig.Deliver("assets/audio/sounds");
    tap.Play(shield);
    rig.Advance(0.5f);
    EXPECT_EQ(rig.Errors(), std::vector<std::string>{});
    if (device) {
        EXPECT_GT(peak, 0.001f);
    }
}

}  // namespace
}  // namespace soulstride
