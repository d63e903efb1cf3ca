#pragma once

#include "ui/kit/Kit.h"

namespace soulstride {

/// Asks whether the player really means to ascend.
class AscensionDialog final : public Component {
public:
    void Show();
    void Hide() { _dialog.backdrop->SetVisible(false); }

private:
    void OnCreated() override;

    Kit::Dialog _dialog;
    Text* _rewardUI = nullptr;
};

}  // namespace soulstride
