#pragma once

#include <memory>

#include "progression/quests/Quest.h"

namespace soulstride {

struct ItemSO;

/// The rules by which play turns up new quests. Each gives null when it turns up none, as it mostly does.
namespace QuestOffers {

std::shared_ptr<AbstractQuest> AfterKill();
std::shared_ptr<AbstractQuest> AfterGain(const ItemSO& item);
std::shared_ptr<AbstractQuest> AfterLevelUp();

std::shared_ptr<KillQuest> MakeKillQuest(int kills, EnemyType enemyType, const std::string& enemyName,
                                         QuestReward reward);

}  // namespace QuestOffers

}  // namespace soulstride
