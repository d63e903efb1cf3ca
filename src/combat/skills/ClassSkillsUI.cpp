/*
 * Shows the current skill set as buttons and sends clicks and automatic uses to
 * ClassSkillController::TryUseSkill, which alone decides whether a use goes through. Each slot
 * polls its skill's cool-down every tick, and keeps one set of subscriptions for good while
 * SetSkill swaps the skill beneath them. Automatic uses are prompted from here, at the start of a
 * fight and as a cool-down ends.
 */
#include "combat/skills/ClassSkillsUI.h"

#include <fmt/format.h>

#include "combat/fight/CombatController.h"
#include "combat/skills/ClassSkillController.h"

namespace soulstride {

namespace {
constexpr float BUTTON_SIDE = 96;
constexpr Color NOT_READY_TINT = Color::Hex(0x8f88a0);
}  // namespace

void ClassSkillSlot::SetSkill(BaseClassSkill* skill) {
    _skill = skill;
    _button.icon->sprite = skill ? skill->classSkillSO.icon : Sprite();
    // Refreshing at once keeps the old skill's cool-down and AUTO label from lingering until the
    // next tick.
    UpdateUI();
}

void ClassSkillSlot::OnCreated() {
    _fill = Kit::Bar(*_button.button, "CoolDown", Kit::Fill::GOLD).bar;
    _fill->Fill({10, 0, 10, 6}, At::BOTTOM).Height(18);
    _auto = &Kit::Label(*_button.button, Theme::ON_BAR.Colored(Theme::GREEN), "AUTO");
    _auto->Place(At::TOP, {0, -8});

    ClassSkillController& skills = *ClassSkillController::Instance();
    // The skill is read at the click, so the subscription stays right after a change of class.
    _button.button->onClick.Subscribe(this, [this, &skills] { skills.TryUseSkill(_skill); });
    skills.OnUseSkill.Subscribe(this, [this](const ClassSkillController::OnSkillEventArgs& used) {
        // The event is raised for any skill used, so each slot has to pick out its own.
        if (used.skill == _skill) {
            PlayEffect("punch", _button.icon->GetObject());
        }
    });
    skills.OnSkillCoolDownReady.Subscribe(this, [this](const ClassSkillController::OnSkillEventArgs& ready) {
        if (ready.skill == _skill) {
            UseAutomatically();
        }
    });
    CombatController::Instance()->onChangeState.Subscribe(this, [this](CombatState state) {
        // A skill that was ready before the fight gets no ready signal in it, so its first
        // automatic use has to start here.
        if (state == CombatState::FIGHT) {
            UseAutomatically();
        }
    });
}

void ClassSkillSlot::UpdateUI() {
    _button.button->SetVisible(_skill && _skill->classSkillSO.IsUnlocked());
    if (!_skill) {
        return;
    }
    const std::optional<float> remaining = ClassSkillController::Instance()->RemainingCoolDown(*_skill);
    // Depends on the cool-down alone; a click outside a fight still arrives and is refused by
    // TryUseSkill.
    _button.button->SetInteractable(!remaining);
    _button.icon->color = remaining ? NOT_READY_TINT : WHITE;
    // The bar fills as the skill recovers: with 4 of 10 seconds left it stands at 0.6, and a ready
    // skill gives 1.
    _fill->SetValue(1 - remaining.value_or(0) / _skill->classSkillSO.coolDown);
    _auto->SetVisible(_skill->AutoTrigger());
}

void ClassSkillSlot::UseAutomatically() {
    if (_skill && _skill->AutoTrigger()) {
        ClassSkillController::Instance()->TryUseSkill(_skill);
    }
}

void ClassSkillsUI::OnCreated() {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const Kit::LabeledButton button =
            Kit::IconButton(*GetObject().Get<Widget>(), fmt::format("Skill{}", i + 1), {}, Kit::Tone::MAGIC);
        // Hidden until a set arrives, and afterwards UpdateUI shows it only for an unlocked skill.
        button.button->Size(BUTTON_SIDE, BUTTON_SIDE).Padding({0, 0, 0, 10}).SetVisible(false);
        _slots[i] = &GetObject().Add<ClassSkillSlot>(button);
    }
    ClassSkillController::Instance()->OnSkillSetChanged.Subscribe(this, [this] {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            _slots[i]->SetSkill(ClassSkillController::Instance()->CurrentSkillSet()[i]);
        }
    });
}

}  // namespace soulstride
