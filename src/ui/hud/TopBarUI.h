#pragma once

#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"
#include "ui/kit/Kit.h"
#include "ui/menu/MenuPage.h"

namespace soulstride {

/// Fills the bar at the top of the run with the world, its level and the wallet, and shows the buttons of the features
/// that are unlocked. The HUD slides all of it in and out.
class TopBarUI final : public Component, public Single<TopBarUI> {
public:
    void UpdateUI();
    /// Does nothing in hard mode, which has a bar of its own.
    void Show();
    void Hide();

private:
    void OnCreated() override;
    void OnStarted() override { UpdateUI(); }
    void BuildWorld(Widget& bar);
    void BuildCoins(Widget& bar);
    void BuildSouls(Widget& bar);
    void BuildButtons(Widget& row);
    Button& AddPageButton(Widget& row, std::string name, Sprite icon, MenuPage page);
    void Listen();
    void MakeWayForHardmode();
    void UpdateWorld();
    void UpdateSouls();
    void UpdateButtons();

    Text* _worldNameUI = nullptr;
    Text* _worldLevelUI = nullptr;
    ProgressBar* _levelProgressSlider = nullptr;
    Image* _coinIcon = nullptr;
    Text* _coinsTotalUI = nullptr;
    Text* _cpsUI = nullptr;
    Kit::IconAmount _soulStonesTotalUI;
    Kit::LabeledBar _soulCountUI;
    Button* _craftingMenuButton = nullptr;
    Button* _companionMenuButton = nullptr;
    Button* _energyGeneratorButton = nullptr;
    Button* _alchemyButton = nullptr;
    Button* _classButton = nullptr;
    Button* _skillMenuButton = nullptr;
    Effect _coinFeedback{"punch"};
};

}  // namespace soulstride
