#pragma once

#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"

namespace soulstride {

/// The curtain behind which the hero changes worlds. It runs in real time.
class ScreenFade final : public Component, public Single<ScreenFade> {
public:
    /// To black.
    void FadeOut();
    /// Back to the game.
    void FadeIn();
    bool IsFading() const { return _fadeOutFeedback.IsPlaying() || _fadeInFeedback.IsPlaying(); }

private:
    void OnCreated() override;

    Object* _curtain = nullptr;
    Effect _fadeOutFeedback{"screen_fade_out"};
    Effect _fadeInFeedback{"screen_fade_in"};
};

}  // namespace soulstride
