#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

class AudioSource;
class TemplatePool;

/// Looping sources on the music track.
class AudioSourcePool final : public Component {
public:
    AudioSource& GetPooledAudioSource();
    /// That stops it too.
    static void ReturnAudioSourceToPool(AudioSource& source);

private:
    void OnCreated() override;

    TemplatePool* _pool = nullptr;
};

}  // namespace soulstride
