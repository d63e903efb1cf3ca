#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace soulstride {

/// Makes the `Toggle` on its object mute one of the mixer's tracks. The choice is kept for the next start.
class MuteToggle final : public Component {
public:
    explicit MuteToggle(SoundTrack soundType) : _soundType(soundType) {}

private:
    void OnCreated() override;
    void ToggleSound(bool muted) const;

    SoundTrack _soundType;
};

/// Makes the `Toggle` on its object the audio controller's mute for all sound.
class MuteMasterToggle final : public Component {
    void OnCreated() override;
    void ShowState() const;
};

}  // namespace soulstride
