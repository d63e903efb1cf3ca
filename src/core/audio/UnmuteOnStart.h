#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

namespace soulstride {

/// Unmutes the audio source on its object a moment after the start, so that a scene that settles in is not heard.
class UnmuteOnStart final : public Component {
    void OnStarted() override {
        After(Seconds{0.05f}, [this] { GetObject().Get<AudioSource>()->mute = false; });
    }
};

}  // namespace soulstride
