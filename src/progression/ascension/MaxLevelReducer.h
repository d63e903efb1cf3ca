#pragma once

#include "core/numbers/LargeNumber.h"
#include "ui/kit/Kit.h"

namespace soulstride {

/// The dialog that lowers the current world's highest level, and with it the world's level if that lies above.
class MaxLevelReducer final : public Component {
public:
    void Show();
    void Hide() { _dialog.backdrop->SetVisible(false); }
    void OnAcceptButtonClick();

private:
    void OnCreated() override;
    void BuildLevels(Widget& parent);
    void StartAtHighestLevel();
    void SetTarget(LargeNumber level);

    Kit::Dialog _dialog;
    Text* _currentWorldUI = nullptr;
    Text* _currentMaxLevelUI = nullptr;
    Text* _targetLevelUI = nullptr;
    Slider* _slider = nullptr;
    LargeNumber _targetLevel = 1;
    LargeNumber _currentMaxLevel = 1;
};

}  // namespace soulstride
