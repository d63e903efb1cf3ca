#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "core/audio/AudioController.h"
#include "core/audio/MusicController.h"
#include "core/debug/DebugGlobals.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "platform/SoundDevice.h"
#include "run/movement/MovementController.h"
#include "run/worlds/WorldController.h"
#include "support/Rig.h"

namespace soulstride {
namespace {

/// Just under full scale, in dB: the most that any moment of play may reach.
constexpr double CEILING = -0.3;

double Decibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

double Amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

/// Listens to the game through an output without a limiter, as a browser's is, so that whatever would clip shows.
class Loudness : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(_device); }

    void Start(Rig::Start start) {
        _rig.emplace(Rig::Options{.start = start, .sound = _device.get()});
        _rig->afterFrame = [this](float seconds) {
            for (const float sample : _device->Render(static_cast<int>(std::lround(seconds * 44100)))) {
                _sum += sample * sample;
                ++_count;
                _peak = std::max(_peak, std::abs(sample));
            }
        };
    }

    static void Volumes(float master, float music, float sfx, float ui) {
        AudioController& audio = *AudioController::Instance();
        audio.SetMasterVolume(master);
        audio.SetMusicVolume(music);
        audio.SetSfxVolume(sfx);
        audio.SetUiVolume(ui);
    }

    void Listen(float seconds) {
        _sum = 0;
        _count = 0;
        _peak = 0;
        _rig->Advance(seconds);
    }
    /// Both in dB below full scale.
    double Rms() const { return 10 * std::log10(_sum / static_cast<double>(_count)); }
    double Peak() const { return Decibels(_peak); }

    std::unique_ptr<SoundDevice> _device = SoundDevice::OpenLoopback(false);
    std::optional<Rig> _rig;

private:
    double _sum = 0;
    std::size_t _count = 0;
    float _peak = 0;
};

TEST_F(Loudness, EverySliderCountsAllTheWayUp) {
    Start(Rig::Start::BOOT);
    _rig->Advance(0.5f);
    const auto sources = FindAll<AudioSource>();
    const auto found = std::ranges::find(sources, "music/title", &AudioSource::clip);
    ASSERT_NE(found, sources.end());
    AudioSource& title = **found;

    Volumes(0.5f, 0.5f, 0.5f, 0.5f);
    title.Play();
    Listen(title.Length());
    const double byDefault = Rms();
    EXPECT_GE(byDefault, -30);
    EXPECT_LE(byDefault, -22);

    // The title for the master and the music, a sound each for the others, with the rest at their defaults and full.
    const std::function<void()> playTitle = [&] { title.Play(); };
    const std::function<void()> playCrit = [&] {
        title.Stop();
        PlaySound("crit");
    };
    const std::function<void()> playTap = [&] {
        title.Stop();
        PlaySound("button", SoundTrack::UI);
    };
    struct Case {
        void (AudioController::*set)(float);
        const std::function<void()>& play;
    };
    for (const auto& [set, play] :
         {Case{&AudioController::SetMasterVolume, playTitle}, Case{&AudioController::SetMusicVolume, playTitle},
          Case{&AudioController::SetSfxVolume, playCrit}, Case{&AudioController::SetUiVolume, playTap}}) {
        for (const float others : {0.5f, 1.0f}) {
            Volumes(others, others, others, others);
            double last = -std::numeric_limits<double>::infinity();
            for (const float volume : {0.05f, 0.45f, 0.7f, 1.0f}) {
                SCOPED_TRACE(testing::Message() << "at " << volume << ", the others at " << others);
                (AudioController::Instance()->*set)(volume);
                play();
                Listen(2);
                EXPECT_GT(Rms(), last + 2);
                last = Rms();
            }
        }
    }

    Volumes(1, 1, 1, 1);
    title.Play();
    Listen(title.Length());
    EXPECT_GT(Rms(), byDefault + 10);
    EXPECT_LT(Peak(), CEILING);
}

TEST_F(Loudness, FullVolumeStaysUnderFullScale) {
    Start(Rig::Start::PLAYING);
    Find<DebugGlobals>()->preventCombat = true;
    Volumes(1, 1, 1, 1);
    // The loudest of the tracks, all through.
    WorldController::Instance()->ChangeWorld(WorldName::COAST, false);
    _rig->Advance(1.5f);
    Listen(Sound().Clip("music/coast").length);
    EXPECT_GT(Rms(), -25);
    EXPECT_LT(Peak(), CEILING);

    // A hit and a crit in a fight stay under full scale even on the loudest instant of its music.
    MovementController::Instance()->StopMoving();  // The run's sounds would blur what the blows add.
    MusicController::Instance()->OnCombatStart();
    _rig->Advance(2);
    Listen(Sound().Clip("music/fight_coast").length);
    const double music = Amplitude(Peak());
    Sound().SetMuted(SoundTrack::Music, true);
    _rig->Advance(0.5f);
    double blows = 0;
    for (int blow = 0; blow < 6; ++blow) {  // Each plays one of the hit's variants.
        PlaySound("hit");
        PlaySound("crit");
        Listen(0.5f);
        blows = std::max(blows, Amplitude(Peak()));
    }
    EXPECT_GT(Decibels(blows), -14);
    EXPECT_LT(Decibels(music + blows), CEILING);
}

}  // namespace
}  // namespace soulstride
