#pragma once

#include <array>

#include "ui/kit/Kit.h"

namespace soulstride {

class BaseClassSkill;
class ClassMenuChangeClassUI;

/// One skill's row on the skill screen.
class SkillMenuSlot final : public Component {
public:
    void Init(BaseClassSkill* skill) { _skill = skill; }
    void UpdateUI();

private:
    void OnCreated() override;
    void LevelUp();

    BaseClassSkill* _skill = nullptr;
    Image* _icon = nullptr;
    Text* _title = nullptr;
    Text* _level = nullptr;
    Text* _description = nullptr;
    Kit::IconAmount _value;
    Kit::IconAmount _duration;
    Kit::IconAmount _lock;
    Toggle* _auto = nullptr;
    Kit::LabeledButton _levelUp;
};

/// The page on which the player changes class, buys skill levels and sets which skills are used automatically.
class SkillMenu final : public Component, public Single<SkillMenu> {
public:
    void UpdateUI();

private:
    void OnCreated() override;
    void OnEnabled() override { UpdateUI(); }

    Text* _talentPoints = nullptr;
    std::array<SkillMenuSlot*, 3> _slots{};
    std::vector<ClassMenuChangeClassUI*> _classCards;
};

}  // namespace soulstride
