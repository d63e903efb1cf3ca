#pragma once

#include "engine/effects/Effect.h"
#include "ui/kit/Kit.h"

namespace soulstride {

class TextSpawner;
enum class CollectingState;
struct PickaxeExpChangedArgs;

/// The pickaxe's level and experience, over the soil while the hero mines. Add it to a canvas's object.
class PickaxeProgress final : public Component {
public:
    void Hide();

private:
    void OnCreated() override;
    void OnMiningStateChanged(CollectingState state);
    void OnXpChanged(const PickaxeExpChangedArgs& gain);
    void UpdateUI();

    Widget* _container = nullptr;
    Text* _levelUI = nullptr;
    Kit::LabeledBar _experienceUI;
    TextSpawner* _gainTexts = nullptr;
    int _shownLevel = 0;
    Effect _showFeedbacks{"appear"};
    Effect _hideFeedbacks{"vanish"};
};

}  // namespace soulstride
