#pragma once

#include "ui/kit/Kit.h"

namespace soulstride {

/// Asks whether the player really means to ascend.
class AscensionDialog final : public Component {
public:
    void Show() { _dialog.backdrop->SetVisible(true); }
    void Hide() { _dialog.backdrop->SetVisible(false); }

private:
    void OnCreated() override;

    Kit::Dialog _dialog;
};

}  // namespace soulstride
