#pragma once

#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"

namespace soulstride {

class ProgressBar;
class Text;
class Widget;

/// The HUD's small panel that counts the kills toward the next enemy level taken off.
class EnemyLevelDecreaseUI final : public Component, public Single<EnemyLevelDecreaseUI> {
public:
    void Show();
    void Hide(bool instant);
    void UpdateUI(int currentKillCount, int killsNeeded);

private:
    void OnCreated() override;
    Routine Fill(float target);

    Widget* _container = nullptr;
    ProgressBar* _slider = nullptr;
    Text* _progressUI = nullptr;
    Effect _showFeedbacks{"appear"};
    Effect _hideFeedbacks{"vanish"};
    Effect _progressFeedbacks{"punch"};
    Effect _finishedFeedbacks{"reward"};
};

}  // namespace soulstride
