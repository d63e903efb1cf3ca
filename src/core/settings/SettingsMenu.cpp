/*
 * Builds the settings page from two groups of rows, sound and options, and applies the options to
 * the game. Each control starts with its stored value and passes later changes to a handler.
 * Volume changes go to the audio controller, while an option is first stored in the preferences
 * and then put into effect by SettingsController. The store is flushed when a slider is released
 * and when the page is disabled.
 */
#include "core/settings/SettingsMenu.h"

#include "core/audio/AudioController.h"
#include "core/audio/MuteToggle.h"
#include "core/helpers/Helper.h"
#include "core/settings/PlayerPreferences.h"
#include "core/time/TimeController.h"
#include "engine/data/Preferences.h"
#include "engine/scene/Clock.h"
#include "run/hero/PlayerOutlineController.h"
#include "run/hero/ShadowTrail.h"
#include "ui/kit/Kit.h"
#include "ui/layout/FlexibleGridLayout.h"
#include "ui/menu/LanguageSwitcher.h"

namespace soulstride {

namespace {

constexpr float ROW_GAP = 6;

Widget& AddRow(Widget& column, std::string name) {
    return Kit::Row(column, std::move(name)).Row(12).Padding({18, 0, 12, 0}).Height(0).Grow();
}

std::string PlayTimeText() {
    const TimeSpan played = TimeSpan::FromSeconds(TimeController::Instance()->TotalActivePlayTime());
    return Localize("Settings/PlayTime") + ": " + Helper::GetLocalizedDuration(played);
}

/// A handler that stores an option and applies it.
std::function<void(bool)> Storing(void (PlayerPreferences::*set)(bool)) {
    return [set](bool on) {
        (PlayerPreferences::Instance()->*set)(on);
        // Must follow the setter, because Apply takes no value and reads the options back from the
        // preferences.
        SettingsController::Instance()->Apply();
    };
}

}  // namespace

void SettingsMenu::OnCreated() {
    Widget& page = *GetObject().Get<Widget>();
    Widget& halves =
        page.Add<FlexibleGridLayout>("Halves", FlexibleGridLayout::Settings{.spacing = {Theme::GAP, 0}}).Grow();
    BuildSound(Kit::Down(halves, ROW_GAP, "Sound"));
    BuildOptions(Kit::Down(halves, ROW_GAP, "Options"));
    page.Add<Text>("PlayTime", Theme::NOTE).Bind(PlayTimeText).Align(At::CENTER).Height(30);
}

// Covers a volume change whose slider was never released, such as when the page closes during a
// drag. Flags need no help here, since they flush as they are set.
void SettingsMenu::OnDisabled() {
    Preferences().Flush();
}

void SettingsMenu::BuildSound(Widget& column) {
    const PlayerPreferences& stored = *PlayerPreferences::Instance();
    AudioController* audio = AudioController::Instance();
    // The handler holds the bare pointer to the audio controller, which must therefore outlive the
    // sliders.
    AddVolume(column, SoundTrack::Master, "icons/ui/sound", stored.VolumeMaster(),
              std::bind_front(&AudioController::SetMasterVolume, audio));
    AddVolume(column, SoundTrack::Music, "icons/ui/music", stored.VolumeMusic(),
              std::bind_front(&AudioController::SetMusicVolume, audio));
    AddVolume(column, SoundTrack::Sfx, "icons/stats/damage", stored.VolumeSfx(),
              std::bind_front(&AudioController::SetSfxVolume, audio));
    AddVolume(column, SoundTrack::UI, "icons/ui/tap", stored.VolumeUI(),
              std::bind_front(&AudioController::SetUiVolume, audio));
    audio->OnMute.Subscribe(this, [this, audio] { OnToggleMaster(audio->IsMuted()); });
    // The event tells only of later changes, so the present state is applied once by hand. This
    // has to come after the AddVolume calls, which fill the list of switches that it goes through.
    OnToggleMaster(audio->IsMuted());
    AddRow(column, "Language").Row(24).Gather(At::CENTER).GetObject().Add<LanguageSwitcher>();
}

void SettingsMenu::BuildOptions(Widget& column) {
    using Stored = PlayerPreferences;
    const Stored& stored = *Stored::Instance();
    AddOption(column, "Trail", "icons/stats/distance", stored.ShowPlayerTrail(), Storing(&Stored::Set_ShowPlayerTrail));
    AddOption(column, "Outline", "icons/menu/hero", stored.ShowEternalArmorOutline(),
              Storing(&Stored::Set_ShowEternalArmorOutline));
    AddOption(column, "AscendDialog", "icons/menu/ascension", stored.ShowAscendDialog(),
              Storing(&Stored::Set_ShowAscendDialog));
    AddOption(column, "120Fps", "icons/ui/speed3", stored.Use120Fps(), Storing(&Stored::Set_Use120Fps));
    AddOption(column, "Scientific", "icons/menu/statistics", stored.ScientificNotation(),
              Storing(&Stored::Set_ScientificNotation));
}

void SettingsMenu::AddVolume(Widget& column, SoundTrack track, Sprite icon, float volume,
                             std::function<void(float)> onChanged) {
    // One name serves the whole row: "Music" gives the text key Settings/Music, the slider
    // VolumeMusic and the switch MuteMusic. Renaming a track therefore changes which text is
    // looked up.
    const std::string name(EnumName(track));
    Widget& row = AddRow(column, name);
    Kit::Icon(row, icon, 48);
    Kit::Caption(row, "Settings/" + name, Theme::LABEL.Sized(26)).Width(112);
    Slider& slider = Kit::MakeSlider(row, "Volume" + name);
    slider.Grow();
    // Set before the handler is subscribed, so showing the stored volume can't be taken for a
    // change by the player.
    slider.SetValue(volume, false);
    slider.onValueChanged.Subscribe(this, std::move(onChanged));
    // A drag moves the volume at every step, but writes it only once, as the finger lets go.
    slider.onReleased.Subscribe(this, [] { Preferences().Flush(); });

    Toggle& mute = Kit::Switch(row, "Mute" + name, "Settings/Mute");
    // The master switch stays out of the list that OnToggleMaster disables. In it, muting
    // everything would lock the very switch that undoes it.
    if (track == SoundTrack::Master) {
        mute.GetObject().Add<MuteMasterToggle>();
    } else {
        mute.GetObject().Add<MuteToggle>(track);
        _trackMuteToggles.push_back(&mute);
    }
}

// The name is also part of the text key: "Trail" looks up Settings/Trail and names its switch
// TrailToggle.
void SettingsMenu::AddOption(Widget& column, const std::string& name, Sprite icon, bool on,
                             std::function<void(bool)> onChanged) {
    Widget& row = AddRow(column, name);
    Kit::Icon(row, icon, 48);
    Kit::Caption(row, "Settings/" + name, Theme::LABEL.Sized(26)).Grow();
    Toggle& toggle = Kit::Switch(row, name + "Toggle");
    toggle.SetOn(on, false);
    toggle.onValueChanged.Subscribe(this, std::move(onChanged));
}

// While the master is muted the other tracks' switches can't be used. Whether they are on or off
// is not changed here.
void SettingsMenu::OnToggleMaster(bool muted) {
    for (Toggle* toggle : _trackMuteToggles) {
        toggle->SetInteractable(!muted);
    }
}

// Sets all three effects whichever option changed, so every handler can share it. The ascension
// dialog and the scientific notation are stored but have no step here. The trail and the outline
// controller must exist when this runs.
void SettingsController::Apply() const {
    const PlayerPreferences& stored = *PlayerPreferences::Instance();
    Time().targetFrameRate = stored.Use120Fps() ? 120 : 60;
    ShadowTrail::Instance()->GetObject().SetActive(stored.ShowPlayerTrail());
    Find<PlayerOutlineController>()->UpdateColor();
}

}  // namespace soulstride
