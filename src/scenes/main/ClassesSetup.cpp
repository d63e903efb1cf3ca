/*
 * Creates the class and skill controllers with their skills under one "Classes" object, then
 * attaches the skill displays. The buttons and the skill page go onto the existing HUD bar and
 * menu, while the effect icons get a canvas of their own.
 */
#include "combat/classes/ClassController.h"
#include "combat/skills/ClassSkillController.h"
#include "combat/skills/ClassSkills.h"
#include "combat/skills/ClassSkillsUI.h"
#include "combat/skills/SkillMenu.h"
#include "core/save/SaveComponent.h"
#include "scenes/main/Setup.h"
#include "ui/hud/HudController.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

namespace {

// Gives each skill its own child object. Braced lists evaluate from left to right, so the set
// keeps the order of the template arguments: for the warrior, ShieldSlam, Counter, MaxBlockChance.
template <class... Skills>
ClassSkillController::SkillSet AddSkills(Object& parent) {
    return {&parent.AddChild("ClassSkill").Add<Skills>()...};
}

}  // namespace

void SetUpClasses(Object& scene) {
    Object& classes = scene.AddChild("Classes");
    AddSaving<ClassController>(classes, "ClassController", "cd5a63f1-d6e2-4c65-b20b-b33c1e86837c");
    // Has to be complete before the skill controller is added, which takes it as a constructor
    // argument. The sets hold pointers to components that live on the child objects.
    const std::map<ClassType, ClassSkillController::SkillSet> skillSets{
        {ClassType::WARRIOR, AddSkills<ClassSkill_ShieldSlam, ClassSkill_Counter, ClassSkill_MaxBlockChance>(classes)},
        // Losing health tries the first and the third.
        {ClassType::PALADIN, AddSkills<ClassSkill_Heal, ClassSkill_IncHeal, ClassSkill_HealOnHit>(classes)},
        {ClassType::ROGUE, AddSkills<ClassSkill_EnhancedCrit, ClassSkill_Dodge, ClassSkill_IncCritChance>(classes)}};
    AddSaving<ClassSkillController>(classes, "ClassSkillController", "e8421d4f-1787-426a-833b-dadc04bbd37a", skillSets);

    Kit::Across(HudController::Instance()->BotBar(), Theme::GAP, "SkillButtons").GetObject().Add<ClassSkillsUI>();
    Canvas& overBars = Kit::Screen(classes, "SkillEffectsCanvas", Theme::Order::FIGHT_CONTROLS);
    Kit::Across(overBars, 8, "SkillEffects").Place(At::BOTTOM, {0, -10}).GetObject().Add<SkillDurationIconController>();
    TabMenu::Instance()->Page(MenuPage::SKILLS).GetObject().Add<SkillMenu>();
}

}  // namespace soulstride
