#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace soulstride {

class AudioSource;

/// On the hero's figure: answers the events in its animations with sounds and dust.
class PlayerAnimationEvents final : public Component {
public:
    void PlayFootstep();
    void PlayLanding();
    void PlayJumping();
    /// Holds the pose for a moment of real time, to give a blow weight.
    void HitFreeze();

private:
    void OnCreated() override;
    void Play(const std::string& clip, float volume);

    AudioSource* _audioSource = nullptr;
    std::size_t _footstepIndex = 0;
};

}  // namespace soulstride
