#include <gtest/gtest.h>

#include "core/audio/AudioController.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Controls.h"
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
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(Time().targetFrameRate, 120);
        EXPECT_FALSE(ShadowTrail::Instance()->IsRunning());
        EXPECT_TRUE(Sound().IsMuted(SoundTrack::Music));
        EXPECT_EQ(rig.TextOf("TopBarHeader/Title"), "Einstellungen");
        rig.Restart();
        OpenSettings(rig);
    }
}

TEST(Settings, AVolumeSetWhileMutedWaitsForTheUnmute) {
    Rig rig;
    OpenSettings(rig);
    EXPECT_NEAR(Sound().Decibels(SoundTrack::Sfx), -6.02, 0.01);
    rig.Tap("MuteMaster");
    EXPECT_FALSE(rig.FindWidget("MuteSfx")->GetObject().Get<Toggle>()->IsInteractable());
    rig.FindWidget("VolumeSfx")->GetObject().Get<Slider>()->SetValue(1);
    rig.FindWidget("VolumeMusic")->GetObject().Get<Slider>()->SetValue(0);
    EXPECT_EQ(Sound().Decibels(SoundTrack::Sfx), -80);
    rig.Tap("MuteMaster");
    EXPECT_EQ(Sound().Decibels(SoundTrack::Sfx), 0);
    EXPECT_EQ(Sound().Decibels(SoundTrack::Music), -80);
}

}  // namespace
}  // namespace soulstride
