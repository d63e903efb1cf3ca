#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/effects/Effect.h"

namespace soulstride {

class Widget;

/// The game's name over the running hero, and the invitation to touch. Nothing on it is solid: any touch starts the
/// game.
class TitleScreen final : public Component {
private:
    void OnCreated() override;
    void ShowPrompt(bool visible);

    Widget* _prompt = nullptr;
    Effect _promptPulse{"title_prompt"};
};

/// Plays the title's tune on its object until the main scene is nearly in, and then fades it out and destroys the
/// object.
class TitleMusic final : public Component {
private:
    void OnStarted() override;
    Routine FadeOut();

    AudioSource* _source = nullptr;
};

}  // namespace soulstride
