/*
 * Connects toggles to two separate mutes: that of a single track, which the mixer keeps and saves,
 * and the master mute, which goes through the audio controller.
 */
#include "core/audio/MuteToggle.h"

#include "core/audio/AudioController.h"
#include "engine/widgets/Controls.h"

namespace soulstride {

void MuteToggle::OnCreated() {
    Toggle& toggle = *GetObject().Get<Toggle>();
    toggle.SetOn(Sound().IsMuted(_soundType), false);
    toggle.onValueChanged.Subscribe(this, &MuteToggle::ToggleSound);
}

void MuteToggle::ToggleSound(bool muted) const {
    Sound().SetMuted(_soundType, muted);
    Sound().SaveSettings();
}

void MuteMasterToggle::OnCreated() {
    AudioController* audio = AudioController::Instance();
    GetObject().Get<Toggle>()->onValueChanged.Subscribe(audio, &AudioController::MuteMasterToggle);
    audio->OnMute.Subscribe(this, &MuteMasterToggle::ShowState);
    ShowState();
}

// Called at creation and again on each OnMute, so several master toggles on different screens
// agree.
void MuteMasterToggle::ShowState() const {
    GetObject().Get<Toggle>()->SetOn(AudioController::Instance()->IsMuted(), false);
}

}  // namespace soulstride
