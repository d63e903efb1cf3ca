#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

class Button;

/// Fills the row on its object with a button for each language; the selected one is lit.
class LanguageSwitcher final : public Component {
public:
    void SetEN();
    void SetDE();

private:
    void OnCreated() override;
    void UpdateUI();

    Button* _english = nullptr;
    Button* _german = nullptr;
};

}  // namespace soulstride
