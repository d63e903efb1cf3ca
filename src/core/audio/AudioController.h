#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace soulstride {

/// Keeps the mixer's four volumes as the preferences have them, and owns the mute for all sound.
class AudioController final : public Component, public Single<AudioController> {
public:
    static constexpr float SILENT_DECIBELS = -80;

    Event<> OnMute;

    // Each takes 0 to 1, and stores it also while muted.
    void SetMasterVolume(float volume);
    void SetMusicVolume(float volume);
    void SetSfxVolume(float volume);
    void SetUiVolume(float volume);
    void MuteMasterToggle(bool muted);
    bool IsMuted() const;

private:
    void OnStarted() override { Apply(); }
    void Apply() const;
};

}  // namespace soulstride
