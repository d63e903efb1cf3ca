#pragma once

#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"

namespace soulstride {

class ProgressBar;
class Text;

/// Covers the title screen while the main scene loads. Its object is inactive until then.
class LoadingScreen final : public Component {
public:
    /// 0 to 1.
    void SetProgress(float progress);
    /// To black, and from there into the game.
    void FadeOut() { _fadeOutFeedbacks.Play(GetObject()); }
    void FadeIn() { _fadeInFeedbacks.Play(GetObject()); }

private:
    void OnCreated() override;
    void OnEnabled() override { PlayEffect("loading_show", GetObject()); }

    ProgressBar* _bar = nullptr;
    Text* _progressPercentageUI = nullptr;
    Effect _fadeOutFeedbacks{"loading_fade_out"};
    Effect _fadeInFeedbacks{"loading_fade_in"};
};

}  // namespace soulstride
