/*
 * Sets up pictures of the class skill pages and of a fight that uses skills. Each Shot pairs a
 * name with a function that brings a rig into the wanted state, and its last wait decides the
 * moment shown.
 */
#include "support/Arena.h"
#include "support/Classes.h"
#include "support/Shots.h"

namespace soulstride {
namespace {

// The class is captured by value because the function runs long after this call has returned.
Shot SkillPage(std::string name, ClassType classType) {
    return {std::move(name), [classType](Rig& rig) {
                UnlockClass(ClassType::WARRIOR);
                const auto& skills = Become(classType);
                skills[0]->ApplyLoadedData({34, true});
                // The warrior's page shows its third skill still locked behind 90 levels, while
                // the other classes have no such bar.
                skills[2]->classSkillSO.totalUnlockLevel = classType == ClassType::WARRIOR ? 90 : 0;
                ClassController::Instance()->CurrentClass().IncXP(56000);
                rig.Tap("SkillsButton");
                rig.Advance(0.5f);
            }};
}

const Shot WARRIOR = SkillPage("skills_warrior", ClassType::WARRIOR);
const Shot PALADIN = SkillPage("skills_paladin", ClassType::PALADIN);
const Shot ROGUE = SkillPage("skills_rogue", ClassType::ROGUE);

const Shot FIGHT{"skills_fight", [](Rig& rig) {
                     const auto& skills = Become(ClassType::WARRIOR);
                     skills[1]->SetAutoTrigger(true);
                     skills[2]->SetAutoTrigger(true);
                     Arena::TuneCobra(900, 4, 2);
                     Arena::Fight(rig, EnemyType::COBRA);
                     rig.Advance(3);
                     // The other two skills trigger by themselves, so this tap adds the one that
                     // is left to the hero.
                     rig.Tap("Skill1");
                     rig.Advance(0.3f);
                 }};

}  // namespace
}  // namespace soulstride
