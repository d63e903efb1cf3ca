/*
 * Sets up pictures of the quest page, empty and filled, and of the tutorial's figures and hint.
 * OpenQuests and MeetFigure do the shared steps, and the shots call them after preparing whatever
 * should appear.
 */
#include "engine/scene/RandomSource.h"
#include "engine/text/Localization.h"
#include "items/inventory/Inventory.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/QuestOffers.h"
#include "progression/tutorial/TutorialController.h"
#include "run/hero/Player.h"
#include "run/worlds/WorldController.h"
#include "support/Classes.h"
#include "support/Shots.h"

namespace soulstride {
namespace {

void OpenQuests(Rig& rig) {
    rig.Tap("MenuButton");
    rig.Tap("QuestsTab");
    rig.Advance(0.5f);
}

void MeetFigure(Rig& rig) {
    // Without a figure the picture would show a plain road and still look valid, so the shot fails
    // with an exception instead. The 4 s afterwards let the figure's talk get going.
    if (!rig.AdvanceUntil([] { return TutorialController::Instance()->IsFigureTalking(); }, 20)) {
        throw std::runtime_error("no figure is met");
    }
    rig.Advance(4);
}

const Shot NO_QUESTS{"quests_none", OpenQuests};

const Shot QUESTS{
    "quests", [](Rig& rig) {
        // Fixed before the offers are made, so that whatever AfterKill leaves to the dice comes
        // out the same each time.
        Dice().Fix(0);
        Inventory::Instance()->AddItem(ItemName::Mushroom, 52, true, false, true);
        Inventory::Instance()->AddItem(ItemName::PoisonFang, 2, true, false, true);
        WorldController::Instance()->IncCurrentWorldLevel(1);
        QuestManager::Instance()->AddQuest(QuestOffers::AfterKill());
        QuestManager::Instance()->AddQuest(QuestOffers::MakeKillQuest(
            100, EnemyType::ALL, Localize("EnemyNames/General"), QuestReward::OfItem(ItemName::Pickaxe, 1)));
        OpenQuests(rig);
    }};

const Shot GUIDE{"tutorial_guide", MeetFigure, Rig::Start::PLAYING, true};

const Shot KEEPER{"tutorial_keeper",
                  [](Rig& rig) {
                      // The damage comes first, so the figure that MeetFigure waits for is one
                      // that answers it.
                      Player::Instance()->TakeDamage(2.0f);
                      MeetFigure(rig);
                  },
                  Rig::Start::PLAYING, true};

const Shot HINT{"tutorial_hint",
                [](Rig& rig) {
                    // Unlocking the class is what brings up the hint, and the wait lets it appear.
                    UnlockClass(ClassType::WARRIOR);
                    rig.Advance(0.9f);
                },
                Rig::Start::PLAYING, true};

}  // namespace
}  // namespace soulstride
