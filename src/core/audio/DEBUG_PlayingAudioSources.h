#pragma once

#include <set>

#include "engine/scene/Component.h"

namespace soulstride {

/// A developer's aid: logs whenever an audio source starts or stops playing.
class DEBUG_PlayingAudioSources final : public Component {
    void Tick() override;

    std::set<long> _playingSerials;
};

}  // namespace soulstride
