#pragma once

#include <string>
#include <vector>

#include "run/worlds/WorldName.h"

namespace soulstride {

class Equipment;
class WorldTreeNode;
struct AlchemyUpgradeSO;
struct ItemSO;

/// What the bot makes of the game's state. Nothing here changes it.
namespace BotJudgement {

bool IsBetterThanWorn(const Equipment& offered);
bool HasBatteredEquipment();
bool HasQuestToClaim();
/// The cheapest node on sale, if the wallet covers it.
const WorldTreeNode* NodeToBuy();
int NodesLeft();
/// The stones on offer buy a handful of nodes or, for a bot that `isImpatient`, at least one.
bool IsAscensionWorthwhile(bool isImpatient);
/// The current world's hard mode can be started, and the hero has been well beyond its level.
bool IsReadyForHardmode();
/// Of an item that alchemy takes: what is held beyond twice the most that one buff or the forest orb asks for.
int SurplusForAlchemy(const ItemSO& item);
/// The cheapest alchemy upgrade that the points cover.
const AlchemyUpgradeSO* AlchemyUpgradeToBuy();
/// The buffs that the inventory pays for and that aren't running, by the names of their rows.
std::vector<std::string> BuffsToActivate();
/// The unlocked world after the current one; the Forest follows the last.
WorldName NextWorld();

}  // namespace BotJudgement

}  // namespace soulstride
