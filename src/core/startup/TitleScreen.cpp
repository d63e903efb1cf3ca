#include "core/startup/TitleScreen.h"

#include "core/startup/GameManager.h"
#include "engine/scene/Clock.h"
#include "ui/kit/Kit.h"

namespace soulstride {

void TitleScreen::OnCreated() {
    Canvas& canvas = GetObject().Add<Canvas>(Theme::Order::TITLE_SCREEN);
    canvas.Add<Image>("Vignette", "ui/kit/vignette", Theme::INK.WithAlpha(0.55f)).stretched = true;

    Widget& logo = canvas.Add("Logo").Size(880, 370).Place(At::TOP, {0, 6});
    Image& rays = logo.Add<Image>("Rays", "ui/kit/rays", Theme::CREAM.WithAlpha(0.4f));
    rays.spin = 5;
    rays.Size(760, 760).Place(At::CENTER, {0, -70});
    logo.Add<Image>("Name", "ui/title/logo");
    PlayEffect("title_logo", logo.GetObject());

    _prompt = &Kit::Across(canvas, 14, "Prompt").Place(At::BOTTOM, {0, -22});
    Kit::Icon(*_prompt, "icons/ui/tap", 56);
    Kit::Caption(*_prompt, "Title/TapToStart", TextStyle{Typeface::HEADING, 38, Theme::CREAM, Theme::INK});
    _promptPulse.Play(_prompt->GetObject());
    ShowPrompt(false);
    GameManager::Instance()->onGameStateChanged.Subscribe(
        this, [this](GameState state) { ShowPrompt(state == GameState::TITLE_SCREEN); });
}

void TitleScreen::ShowPrompt(bool visible) {
    _prompt->SetVisible(visible);
}

void TitleMusic::OnStarted() {
    _source = &GetObject().Add<AudioSource>("music/title", SoundTrack::Music);
    _source->loop = true;
    _source->volume = 0.5f;
    _source->Play();
    GameManager::Instance()->onLoadingNearlyDone.Subscribe(this, [this] { StartRoutine(FadeOut()); });
}

Routine TitleMusic::FadeOut() {
    constexpr float VOLUME_PER_SECOND = 1;
    while ((_source->volume -= VOLUME_PER_SECOND * Time().RealDelta()) > 0) {
        co_await NextFrame{};
    }
    GetObject().Destroy();
}

}  // namespace soulstride
