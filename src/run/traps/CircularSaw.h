#pragma once

#include "run/traps/Trap.h"

namespace soulstride {

class AudioSource;

/// A spinning blade. It is heard while the hero is near.
class CircularSaw final : public Trap {
public:
    using Trap::Trap;

    void PlaySounds();
    void StopSounds();

private:
    void OnCreated() override;

    AudioSource* _startAudioSource = nullptr;
    AudioSource* _loopAudioSource = nullptr;
    AudioSource* _stopAudioSource = nullptr;
};

}  // namespace soulstride
