/*
 * Writes each volume or mute change to the player preferences first and then sets all four mixer
 * tracks from them. The preferences are thus the single source, and no volume is kept here.
 */
#include "core/audio/AudioController.h"

#include <algorithm>
#include <cmath>

#include "core/settings/PlayerPreferences.h"

namespace soulstride {

void AudioController::SetMasterVolume(float volume) {
    PlayerPreferences::Instance()->Set_VolumeMaster(volume);
    Apply();
}

void AudioController::SetMusicVolume(float volume) {
    PlayerPreferences::Instance()->Set_VolumeMusic(volume);
    Apply();
}

void AudioController::SetSfxVolume(float volume) {
    PlayerPreferences::Instance()->Set_VolumeSfx(volume);
    Apply();
}

void AudioController::SetUiVolume(float volume) {
    PlayerPreferences::Instance()->Set_VolumeUI(volume);
    Apply();
}

void AudioController::MuteMasterToggle(bool muted) {
    PlayerPreferences::Instance()->Set_IsMuted(muted);
    Apply();
    // Raised for muting and unmuting alike, after the preference is stored, so listeners that ask
    // IsMuted get the new state.
    OnMute.Raise();
}

bool AudioController::IsMuted() const {
    return PlayerPreferences::Instance()->IsMuted();
}

void AudioController::Apply() const {
    const auto set = [this](SoundTrack track, float volume) {
        // The decibels of an amplitude: half volume is 6 dB down, and the slider's lowest tenth spans the last 60.
        const bool silent = IsMuted() || !(volume > 0);
        // Zero never reaches the logarithm, which would give minus infinity. A volume of 0.1 gives
        // -20 dB and 0.0001 gives -80, the floor for anything smaller.
        Sound().SetDecibels(track, silent ? SILENT_DECIBELS : std::max(SILENT_DECIBELS, 20 * std::log10(volume)));
    };
    const PlayerPreferences& preferences = *PlayerPreferences::Instance();
    set(SoundTrack::Master, preferences.VolumeMaster());
    set(SoundTrack::Music, preferences.VolumeMusic());
    set(SoundTrack::Sfx, preferences.VolumeSfx());
    set(SoundTrack::UI, preferences.VolumeUI());
}

}  // namespace soulstride
