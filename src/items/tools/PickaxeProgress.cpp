#include "items/tools/PickaxeProgress.h"

#include <fmt/format.h>

#include "items/tools/PickaxeController.h"
#include "items/tools/ToolInfo.h"
#include "run/mining/ResourceNodeController.h"
#include "ui/notices/TextSpawner.h"

namespace soulstride {

void PickaxeProgress::OnCreated() {
    Widget& panel = Kit::Row(*GetObject().Get<Widget>(), "PickaxeProgress");
    // In the corner: the middle of the bottom edge belongs to the enemy-level panel, which stays up while mining.
    _container = &panel.Row(10).Padding(14, 8).Size(380, 68).Place(At::BOTTOM_RIGHT, {-14, -18});
    Kit::Icon(panel, "icons/items/pickaxe");
    _levelUI = &Kit::Label(panel, Theme::VALUE.Sized(24));
    _experienceUI = Kit::Bar(panel, "Experience", Kit::Fill::EXPERIENCE);
    _experienceUI.bar->Grow();
    panel.SetVisible(false);

    const TextStyle gainStyle{Typeface::BOLD, 26, Theme::GREEN, Theme::INK};
    _gainTexts = &GetObject().AddChild("Gains").Add<TextSpawner>(
        FloatingTexts::Style{.text = gainStyle, .travel = 1.2f, .overlay = true});
    PickaxeController::Instance()->OnXpChanged.Subscribe(this, &PickaxeProgress::OnXpChanged);
    ResourceNodeController::Instance()->onChangeState.Subscribe(this, &PickaxeProgress::OnMiningStateChanged);
}

void PickaxeProgress::Hide() {
    _showFeedbacks.Stop();
    _hideFeedbacks.Play(_container->GetObject());
}

void PickaxeProgress::OnMiningStateChanged(CollectingState state) {
    if (state == CollectingState::INIT) {
        _hideFeedbacks.Stop();
        _showFeedbacks.Play(_container->GetObject());
        UpdateUI();
    } else if (state == CollectingState::END) {
        Hide();
    }
}

void PickaxeProgress::OnXpChanged(const PickaxeExpChangedArgs& gain) {
    if (!_container->IsVisible()) {
        return;
    }
    if (PickaxeController::Instance()->Level() > _shownLevel) {
        PlayEffect("workshop/level_up", _container->GetObject());
    }
    UpdateUI();
    const Vec2 barEnd{_experienceUI.bar->Bounds().size.x * 0.8f, -16};
    _gainTexts->SpawnText(fmt::format("+{} XP", gain.xp), _experienceUI.bar->ToScreen()(barEnd));
}

void PickaxeProgress::UpdateUI() {
    _shownLevel = PickaxeController::Instance()->Level();
    _levelUI->SetText(fmt::format("Lv. {}", _shownLevel));
    ShowExperience(_experienceUI, *PickaxeController::Instance());
}

}  // namespace soulstride
