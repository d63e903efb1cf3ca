#pragma once

#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"

namespace soulstride {

class ProgressBar;
class Text;
class Widget;

/// What the HUD shows of hard mode: the bar that takes the top bar's place during a run, and the calls before and
/// after.
class HardmodeTopBar final : public Component, public Single<HardmodeTopBar> {
public:
    /// Both also take the call to get ready away.
    void Show();
    void Hide();
    void UpdateUI();
    void ShowGetReady(bool shown);
    void AnnounceWin();
    void AnnounceLoss();

private:
    void OnCreated() override;
    void BuildBar();

    Widget* _container = nullptr;
    Text* _levelUI = nullptr;
    Text* _progressUI = nullptr;
    ProgressBar* _progressBar = nullptr;
    Text* _getReadyUI = nullptr;
    Text* _outcomeUI = nullptr;
    Effect _startFeedbacks{"combat/hardmode_start"};
    Effect _getReadyFeedbacks{"pulse"};
    Effect _winFeedbacks{"combat/hardmode_won"};
    Effect _lossFeedbacks{"combat/hardmode_lost"};
};

}  // namespace soulstride
