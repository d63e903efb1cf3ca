/*
 * Works the settings menu as a finger would and checks that each option takes effect, reaches the
 * disk in time and is still there at the next start. Restart closes the game in good order, while
 * Kill gives it no chance to write, so what holds after a Kill was on the disk before it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/audio/AudioController.h"
#include "core/settings/PlayerPreferences.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Clock.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Controls.h"
#include "platform/Files.h"
#include "run/hero/ShadowTrail.h"
#include "support/Rig.h"

namespace soulstride {
namespace {

void OpenSettings(Rig& rig) {
    rig.Tap("MenuButton");
    rig.Tap("SettingsTab");
}

TEST(Settings, TakeEffectAtOnceAndAfterARestart) {
    Rig rig;
    OpenSettings(rig);
    for (const char* control : {"120FpsToggle", "TrailToggle", "MuteMusic", "Deutsch"}) {
        rig.Tap(control);
    }
    // The first pass checks the options right after the taps, the second after a restart, with the
    // same expectations for both.
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(Time().targetFrameRate, 120);
        EXPECT_FALSE(ShadowTrail::Instance()->IsRunning());
        EXPECT_TRUE(Sound().IsMuted(SoundTrack::Music));
        EXPECT_EQ(rig.TextOf("TopBarHeader/Title"), "Einstellungen");
        rig.Restart();
        OpenSettings(rig);
    }
}

TEST(Settings, EachOptionOutlivesAKillOnItsOwn) {
    // Asks for the instance at every call, as each start of the game makes a new one and a kept
    // pointer would not outlive the Kill.
    const auto stored = [] { return PlayerPreferences::Instance(); };
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"120FpsToggle", [&] { return stored()->Use120Fps(); }},
        {"ScientificToggle", [&] { return stored()->ScientificNotation(); }},
        {"MuteUI", [] { return Sound().IsMuted(SoundTrack::UI); }},
        {"MuteMaster", [&] { return stored()->IsMuted(); }},
        {"Deutsch", [] { return Texts().Locale() == "de"; }},
    };
    Rig rig;
    for (const auto& [control, isSet] : cases) {
        OpenSettings(rig);
        rig.Tap(control);
        rig.Kill();
        rig.Launch();
        EXPECT_TRUE(isSet()) << control;
    }
}

TEST(Settings, AVolumeIsWrittenAsTheFingerLetsGoOfItsSlider) {
    Rig rig;
    OpenSettings(rig);
    const std::filesystem::path file = rig.DataFolder() / "preferences.json";
    const auto onDisk = [&file] { return Files().Read(file).text; };
    const Vec2 from = *rig.Reach("VolumeSfx"), to = from + Vec2{200, 0};
    const std::string before = onDisk();
    rig.RawInput().FingerDown(1, from);
    rig.Step();
    rig.RawInput().FingerMoved(1, to);
    rig.Step(3);
    // The three frames give the game time to write, so an unchanged file means that it waits for
    // the finger to lift.
    EXPECT_EQ(onDisk(), before) << "written while the finger still moves it";
    rig.RawInput().FingerUp(1, to);
    rig.Step();
    const float volume = PlayerPreferences::Instance()->VolumeSfx();
    EXPECT_GT(volume, 0.6f);

    rig.Kill();
    rig.Launch();
    EXPECT_EQ(PlayerPreferences::Instance()->VolumeSfx(), volume);
}

TEST(Settings, AVolumeSetWhileMutedWaitsForTheUnmute) {
    Rig rig;
    OpenSettings(rig);
    // The slider starts at one half, as 20 * log10(0.5) is -6.02 dB.
    EXPECT_NEAR(Sound().Decibels(SoundTrack::Sfx), -6.02, 0.01);
    rig.Tap("MuteMaster");
    EXPECT_FALSE(rig.FindWidget("MuteSfx")->GetObject().Get<Toggle>()->IsInteractable());
    // Set in code, with no finger. A full volume is 20 * log10(1) = 0 dB, and a volume of 0, which
    // has no logarithm, is held at the floor of -80 dB that a muted track has too.
    rig.FindWidget("VolumeSfx")->GetObject().Get<Slider>()->SetValue(1);
    rig.FindWidget("VolumeMusic")->GetObject().Get<Slider>()->SetValue(0);
    EXPECT_EQ(Sound().Decibels(SoundTrack::Sfx), -80);
    rig.Tap("MuteMaster");
    EXPECT_EQ(Sound().Decibels(SoundTrack::Sfx), 0);
    EXPECT_EQ(Sound().Decibels(SoundTrack::Music), -80);
}

}  // namespace
}  // namespace soulstride
