/*
 * Puts the quest components on a "Quests" child and the tutorial's two on children of the scene.
 * The quest page goes into a page of the tab menu, so `SetUpShell`, which constructs `TabMenu`,
 * must have run before.
 */
#include "core/save/SaveComponent.h"
#include "engine/widgets/Widget.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestMenu.h"
#include "progression/tutorial/TutorialController.h"
#include "progression/tutorial/TutorialTextController.h"
#include "scenes/main/Setup.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

void SetUpQuests(Object& scene) {
    Object& quests = scene.AddChild("Quests");
    quests.Add<QuestManager>();
    quests.Add<RewardController>();
    AddSaving<QuestController>(quests, "QuestController", "30e0f1ba-4cea-44cc-8682-e94f10944718");
    TabMenu::Instance()->Page(MenuPage::QUESTS).GetObject().Add<QuestMenu>();

    AddSaving<TutorialController>(scene, "TutorialController", "e19001e6-da7c-484c-bce2-1f767bddfa8d");
    AddSaving<TutorialTextController>(scene, "TutorialTextController", "c0dad2a3-d7b0-4d97-9788-6ae8921c1bfb");
}

}  // namespace soulstride
