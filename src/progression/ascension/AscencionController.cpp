/*
 * Carries out an ascension and answers the two questions that decide whether one is allowed. The
 * button's click reaches Ascend directly or through the confirmation dialog, whose confirm button
 * calls the same method. Ascend asks neither MayLowerLevels nor IsHeroAlive, so its callers have
 * to; AscensionPage does it by disabling its buttons. After the resets it saves, and then it
 * raises onAscended.
 */
#include "progression/ascension/AscencionController.h"

#include "combat/health/HealthSystem.h"
#include "combat/levels/EnemyLevelController.h"
#include "core/save/SaveSystem.h"
#include "core/settings/PlayerPreferences.h"
#include "economy/properties/AbstractBulkProperty.h"
#include "economy/statistics/Statistics.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/audio/Mixer.h"
#include "progression/ascension/AscensionDialog.h"
#include "progression/hardmode/HardmodeController.h"
#include "progression/quests/QuestController.h"
#include "run/hero/Player.h"
#include "run/worlds/LevelProgressController.h"
#include "run/worlds/WorldController.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

bool AscencionController::MayLowerLevels() {
    return !HardmodeController::Instance()->IsUnderWay();
}

bool AscencionController::IsHeroAlive() {
    return !Player::Instance()->IsDead() && WorldController::Instance()->GetCurrentWorld() != WorldName::DEATH_REALM;
}

void AscencionController::OnAscendButtonClick() {
    if (PlayerPreferences::Instance()->ShowAscendDialog()) {
        Find<AscensionDialog>()->Show();
    } else {
        Ascend();
    }
}

void AscencionController::Ascend() {
    WorldController& worlds = *WorldController::Instance();
    // Runs even if the player has turned the question off, so the dialog component must exist in
    // both cases.
    Find<AscensionDialog>()->Hide();
    Statistics::Instance()->ResetAscensionData();
    CurrencyController::Instance()->SetCoins(0);
    CurrencyController::Instance()->ConvertSoulsToSoulStones();
    worlds.ChangeWorld(WorldName::FOREST, false);
    worlds.ResetWorldLevels();
    LevelProgressController::Instance()->ResetLevelProgress();
    QuestController::Instance()->RemoveAllNonGoldQuests();
    EnemyLevelController::Instance()->OnAscention();
    ResetProperties();
    TabMenu::Instance()->Hide();
    worlds.ChangeWorld(WorldName::FOREST, true);
    // Follows the last reset, so that this save holds the whole ascension and not, say, lost coins
    // beside properties that are still bought.
    SaveSystem::Instance()->Save();
    PlaySound("ascend", SoundTrack::UI);
    onAscended.Raise();
}

void AscencionController::ResetProperties() {
    HealthSystem& health = *Player::Instance()->GetHealthSystem();
    // Read before the loop and written back after it: a hero at 50% health ends at 50%, whatever
    // the resets do to the maximum.
    const float ratio = health.GetRatio();
    for (AbstractBulkProperty* property : AbstractBulkProperty::All()) {
        property->ResetOnAscencion();
    }
    health.SetRatio(ratio);
}

}  // namespace soulstride
