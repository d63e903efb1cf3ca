#pragma once

#include <array>

#include "ui/kit/Kit.h"

namespace soulstride {

class BaseClassSkill;

/// One skill's button on the fight bar. It shows the cool-down, and fires the automatic uses.
class ClassSkillSlot final : public Component {
public:
    /// `button` lies under this component's object.
    explicit ClassSkillSlot(Kit::LabeledButton button) : _button(button) {}

    /// Null hides the button.
    void SetSkill(BaseClassSkill* skill);

private:
    void OnCreated() override;
    void Tick() override { UpdateUI(); }
    void UpdateUI();
    void UseAutomatically();

    Kit::LabeledButton _button;
    ProgressBar* _fill = nullptr;
    Text* _auto = nullptr;
    BaseClassSkill* _skill = nullptr;
};

/// The current class's three skill buttons, in the widget on its object.
class ClassSkillsUI final : public Component {
private:
    void OnCreated() override;

    std::array<ClassSkillSlot*, 3> _slots{};
};

}  // namespace soulstride
