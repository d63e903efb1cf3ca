#pragma once

#include "combat/classes/ClassController.h"
#include "combat/skills/ClassSkillController.h"
#include "engine/data/Assets.h"
#include "progression/tree/GraphManager.h"

namespace soulstride {

/// Switches on a class's node of the world tree, without buying it.
inline void UnlockClass(ClassType classType) {
    for (auto* effect : GraphManager::Instance()->GetEffects<NodeEffect_UnlockPlayerClass>()) {
        if (effect->classType == classType) {
            effect->OnActivation();
        }
    }
}

/// Makes the hero that class, with all its skills open and none of them automatic.
inline const ClassSkillController::SkillSet& Become(ClassType classType) {
    UnlockClass(classType);
    ClassController::Instance()->SetClass(classType);
    for (BaseClassSkill* skill : ClassSkillController::Instance()->CurrentSkillSet()) {
        skill->classSkillSO.totalUnlockLevel = 0;
        skill->SetAutoTrigger(false);
    }
    return ClassSkillController::Instance()->CurrentSkillSet();
}

}  // namespace soulstride
