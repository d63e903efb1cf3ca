/*
 * Decides after a kill, an item gain or a level-up whether a new quest turns up, and builds it
 * with its goal, reward and description. Kill and fetch quests get rarer with the number that the
 * QuestManager already holds, while a level quest needs that none is held. The quest is only
 * returned: the caller has to add it to the manager, whose lists the next offers are checked
 * against.
 */
#include "progression/quests/QuestOffers.h"

#include <algorithm>

#include "combat/enemies/EnemyLDTController.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/EnemyTemplate.h"
#include "core/helpers/Extensions.h"
#include "economy/statistics/Statistics.h"
#include "engine/scene/RandomSource.h"
#include "engine/text/Localization.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemSO.h"
#include "progression/quests/QuestManager.h"
#include "run/worlds/WorldController.h"

namespace soulstride {

namespace {

/// Both ends included.
struct Span {
    int least;
    int most;

    // Range leaves out its upper end, hence the + 1: {2, 3} draws 2 or 3.
    int Draw() const { return Dice().Range(least, most + 1); }
};

// Asks for `kills` enemies of any type and pays the tool. It can turn up once the lifetime kill
// count has reached `lifetimeKillsBefore`.
struct ToolQuest {
    ItemName tool;
    int lifetimeKillsBefore;
    int kills;
};

// Asks for `count` of the ore and pays either a reward of a drawn `rarity` or a drawn number of
// `ingots`.
struct OreQuest {
    ItemName ore;
    Span count;
    Span rarity;
    ItemName ingot;
    Span ingots;
};

// The kill, ore and fetch chances hold while no quest of the class is held, as TurnsUp lowers them
// from there. The level chance is used as it stands.
constexpr float KILL_QUEST_CHANCE = 0.025f;
constexpr float ORE_QUEST_CHANCE = 0.005f;
constexpr float FETCH_QUEST_CHANCE = 0.1f;
constexpr float LEVEL_QUEST_CHANCE = 0.1f;
constexpr int MIMIC_KILLS = 3;
constexpr int CAULDRON_ITEMS = 50;
constexpr int CATCH_UP_LEVELS = 5;
// The order matters: AfterKill takes the first entry that qualifies.
constexpr ToolQuest TOOL_QUESTS[] = {{ItemName::Pickaxe, 100, 100}, {ItemName::Hammer, 500, 250}};
constexpr OreQuest ORE_QUESTS[] = {{ItemName::CopperOre, {120, 160}, {0, 2}, ItemName::CopperIngot, {8, 15}},
                                   {ItemName::IronOre, {50, 70}, {3, 5}, ItemName::IronIngot, {5, 9}},
                                   {ItemName::GoldOre, {15, 20}, {6, 8}, ItemName::GoldIngot, {3, 6}}};

/// The more quests of a kind are held, the rarer a new one gets.
template <class Quest>
bool TurnsUp(float chance) {
    // The + 1 counts the new quest and avoids a division by zero. A chance of 0.1 with three
    // quests held becomes 0.1 / 4 = 0.025.
    return Dice().Chance(chance / static_cast<float>(QuestManager::Instance()->Quests<Quest>().size() + 1));
}

// False once the tool is owned or a held quest of this class pays it, which keeps a second quest
// for the same tool from turning up.
template <class Quest>
bool IsStillToBeWon(ItemName tool) {
    const auto paysTool = [tool](const auto& quest) { return quest->Reward.itemName == tool; };
    return !Inventory::Instance()->HasItem(tool, 1) &&
           std::ranges::none_of(QuestManager::Instance()->Quests<Quest>(), paysTool);
}

Span KillMultiplier(EnemyType enemyType) {
    switch (enemyType) {
        case EnemyType::GHOUL:
        case EnemyType::FUNGAL:
        case EnemyType::FISHFOLK_BRUTE:
            return {2, 3};
        case EnemyType::BOAR:
        case EnemyType::NAGA:
            return {3, 5};
        default:
            return {5, 7};
    }
}

// Null if there is no enemy to pick. `size` drives both effort and pay: a size of 7 with a
// multiplier of 5 asks for 35 kills and pays rarity 4. Sizes from 3 to 11 thus give rarities from
// 0 to 8. Mimics need a fixed 3 kills, yet their reward still follows the drawn size.
std::shared_ptr<KillQuest> OrdinaryKillQuest() {
    const EnemyTemplate* enemy = Extensions::RandomElement(EnemyLDTController::Instance()->GetUnlockedEnemies(false));
    if (!enemy) {
        return nullptr;
    }
    const EnemyType type = enemy->enemyType;
    const int multiplier = KillMultiplier(type).Draw();
    const int size = Span{3, 11}.Draw();
    const bool isMimic = type == EnemyType::MIMIC || type == EnemyType::MIMIC_COAST || type == EnemyType::MIMIC_CAVERN;
    return QuestOffers::MakeKillQuest(isMimic ? MIMIC_KILLS : multiplier * size, type,
                                      EnemyManager::Instance()->GetEnemyLocalizedName(type),
                                      QuestReward::OfRarity(size - 3));
}

std::shared_ptr<FetchQuest> MakeFetchQuest(const ItemSO& item, int count, QuestReward reward) {
    auto quest = std::make_shared<FetchQuest>();
    quest->Item = item.itemName;
    quest->TargetCount = count;
    quest->Reward = reward;
    // Describe comes after the item and the count are set, so that it can draw on them.
    quest->Description = quest->Describe();
    return quest;
}

std::shared_ptr<FetchQuest> OreFetchQuest(const ItemSO& item, const OreQuest& rule) {
    const int count = rule.count.Draw();
    // Even odds between the two kinds of reward. For iron ore that is a rarity from 3 to 5, or 5
    // to 9 ingots.
    return MakeFetchQuest(item, count,
                          Dice().Chance(0.5f) ? QuestReward::OfRarity(rule.rarity.Draw())
                                              : QuestReward::OfItem(rule.ingot, rule.ingots.Draw()));
}

// Unlike MakeFetchQuest, this leaves `Item` at its default and names only a count.
std::shared_ptr<FetchQuest> CauldronQuest() {
    auto quest = std::make_shared<FetchQuest>();
    quest->IsGoldQuest = true;
    quest->TargetCount = CAULDRON_ITEMS;
    quest->Reward = QuestReward::OfItem(ItemName::Cauldron, 1);
    quest->Description = quest->Describe();
    return quest;
}

}  // namespace

// A quest for all enemies is a gold quest. `enemyName` goes into the description as it is, so pass
// it already localized.
std::shared_ptr<KillQuest> QuestOffers::MakeKillQuest(int kills, EnemyType enemyType, const std::string& enemyName,
                                                      QuestReward reward) {
    auto quest = std::make_shared<KillQuest>();
    quest->IsGoldQuest = enemyType == EnemyType::ALL;
    quest->KillsNeeded = kills;
    quest->Enemy = enemyType;
    quest->Reward = reward;
    quest->Description = Localize("KillQuestDescription", {Named("number", kills), Named("enemy-name", enemyName)});
    return quest;
}

// One roll gates both kinds, so a tool quest takes the place of an ordinary one and doesn't add to
// the odds. With 300 lifetime kills the pickaxe comes first; once it is owned, the hammer still
// needs 500, so an ordinary quest follows.
std::shared_ptr<AbstractQuest> QuestOffers::AfterKill() {
    if (!TurnsUp<KillQuest>(KILL_QUEST_CHANCE)) {
        return nullptr;
    }
    for (const auto& [tool, lifetimeKillsBefore, kills] : TOOL_QUESTS) {
        if (IsStillToBeWon<KillQuest>(tool) && Statistics::Instance()->GetTotalKillCount() >= lifetimeKillsBefore) {
            return MakeKillQuest(kills, EnemyType::ALL, Localize("EnemyNames/General"), QuestReward::OfItem(tool, 1));
        }
    }
    return OrdinaryKillQuest();
}

// The order of the cases decides. Ores return early, so they lead neither to the cauldron nor to a
// common fetch quest, and tools lead to nothing.
std::shared_ptr<AbstractQuest> QuestOffers::AfterGain(const ItemSO& item) {
    if (const auto rule = std::ranges::find(ORE_QUESTS, item.itemName, &OreQuest::ore); rule != std::end(ORE_QUESTS)) {
        return TurnsUp<FetchQuest>(ORE_QUEST_CHANCE) ? OreFetchQuest(item, *rule) : nullptr;
    }
    if (item.itemType == ItemType::Tool) {
        return nullptr;
    }
    // No dice here: the first gain that gets this far brings the cauldron quest, unless the
    // cauldron is owned or already on offer.
    if (IsStillToBeWon<FetchQuest>(ItemName::Cauldron)) {
        return CauldronQuest();
    }
    if (!TurnsUp<FetchQuest>(FETCH_QUEST_CHANCE)) {
        return nullptr;
    }
    const int count = Span{3, 8}.Draw();
    // The count doubles as the rarity: a quest for 5 items pays rarity 5.
    return MakeFetchQuest(item, count, QuestReward::OfRarity(count));
}

std::shared_ptr<AbstractQuest> QuestOffers::AfterLevelUp() {
    if (!QuestManager::Instance()->Quests<LevelQuest>().empty() || !Dice().Chance(LEVEL_QUEST_CHANCE)) {
        return nullptr;
    }
    auto quest = std::make_shared<LevelQuest>();
    quest->World = WorldController::Instance()->GetCurrentWorld();
    const LargeNumber level = WorldController::Instance()->GetCurrentWorldLevel();
    // Needs `World` set above, as the record is looked up for that world.
    const bool isAtFrontier = level == Statistics::Instance()->GetLifetimeHighestWorldLevel(quest->World);
    const int gap = isAtFrontier ? Span{2, 5}.Draw() : CATCH_UP_LEVELS;
    // At the frontier, level 20 with a gap of 4 gives a target of 24 and rarity 7. Below the
    // record the target is always 5 levels on, and the reward has a fixed rarity.
    quest->TargetLevel = (level + gap).ToInt();
    quest->Reward = QuestReward::OfRarity(isAtFrontier ? gap + 3 : static_cast<int>(RarityStars::FIVE));
    quest->Description = quest->Describe();
    return quest;
}

}  // namespace soulstride
