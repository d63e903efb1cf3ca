#include "core/startup/ScreenFade.h"

#include "ui/kit/Kit.h"

namespace soulstride {

void ScreenFade::OnCreated() {
    _curtain = &Kit::Screen(GetObject(), "Fade", Theme::Order::FADE).GetObject().AddChild("Curtain", false);
    _curtain->Add<Image>("ui/kit/white", Theme::INK).stretched = true;
    _curtain->alpha = 0;
}

void ScreenFade::FadeOut() {
    _fadeInFeedback.Stop();
    _fadeOutFeedback.Play(*_curtain);
}

void ScreenFade::FadeIn() {
    _fadeOutFeedback.Stop();
    _fadeInFeedback.Play(*_curtain);
}

}  // namespace soulstride
