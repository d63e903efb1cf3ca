/*
 * Reads the game's controllers and answers the bot's questions about gear, quests, nodes,
 * ascension, alchemy, buffs and worlds. Nothing is remembered between two calls, so an answer
 * holds for the moment it is asked. The tree questions about buying rest on NodesOnSale, which
 * sorts what can be bought by price: NodeToBuy takes its first entry, and CountNodesFor plays
 * through a whole shopping trip on its own copy. Where nothing fits, the pointers come back null
 * and the list empty.
 */
#include "support/BotJudgement.h"

#include <algorithm>
#include <map>

#include "economy/properties/CpsProperty.h"
#include "economy/properties/PlayerDamageProperty.h"
#include "economy/properties/PlayerHealthProperty.h"
#include "economy/properties/SoulsProperty.h"
#include "economy/statistics/Statistics.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/data/Enums.h"
#include "items/alchemy/AlchemyController.h"
#include "items/buffs/BuffMenu.h"
#include "items/crafting/Recipes.h"
#include "items/equipment/Equipment.h"
#include "items/inventory/Inventory.h"
#include "progression/hardmode/HardmodeController.h"
#include "progression/quests/QuestManager.h"
#include "progression/tree/SkillTree.h"
#include "progression/tree/WorldTreeNode.h"
#include "run/hero/Player.h"
#include "run/powerups/PowerUpController.h"
#include "run/worlds/WorldController.h"

namespace soulstride::BotJudgement {

namespace {

constexpr int FEWEST_STONES = 10;
constexpr int NODES_PER_ASCENSION = 4;
constexpr int HARDMODE_MARGIN = 5;
constexpr int BATTERED_PERCENT = 50;

/// Roughly by how much a piece raises what the hero has, as a weighted sum of fractions.
double Worth(const Equipment& piece) {
    using enum EquipmentStats;
    // Both kinds of bonus as a fraction of what the hero has without percentages. With a value of
    // 300 and a bonus of 0.5 the total is 200, so a piece with 20 flat and 0.1 percent gives 20 /
    // 201 + 0.1, about 0.2. The added 1 keeps a total of zero from being divided by.
    const auto share = [&piece](EquipmentStats flat, EquipmentStats percent, const AbstractBulkProperty& property) {
        const LargeNumber total = property.GetModifiedValue() / (1 + property.BonusValuePercentage());
        return (piece.GetModifier(flat) / (total + 1) + piece.GetModifier(percent)).ToDouble();
    };
    const double worth = 3 * share(DAMAGE_FLAT, DAMAGE_PERCENT, *PlayerDamageProperty::Instance()) +
                         2 * share(HEALTH_FLAT, HEALTH_PERCENT, *PlayerHealthProperty::Instance()) +
                         2 * share(SOULS_FLAT, SOULS_PERCENTAGE, *SoulsProperty::Instance()) +
                         0.2 * share(CPS_FLAT, CPS_PERCENT, *CpsProperty::Instance()) +
                         0.02 * piece.GetModifier(CRIT_CHANCE_FLAT).ToDouble();
    // Wear takes away at most half: a piece at full durability keeps its whole worth, one at half
    // keeps 0.75 of it, one at zero 0.5.
    return worth * (0.5 + 0.5 * piece.durability.current / piece.durability.max);
}

/// By price. It goes by the parents, since a new game's first node stays locked until the tree is looked at.
std::multimap<double, const WorldTreeNode*> NodesOnSale() {
    std::multimap<double, const WorldTreeNode*> onSale;
    for (const WorldTreeNode* node : SkillTree::Instance()->Nodes()) {
        const WorldTreeNode* parent = SkillTree::Instance()->GetNode(node->Data().parentGuid);
        if (node->State() != NodeState::ACTIVATED && (!parent || parent->State() == NodeState::ACTIVATED)) {
            onSale.emplace(node->Price(), node);
        }
    }
    return onSale;
}

/// Cheapest first, including those that a purchase puts on sale.
int CountNodesFor(double stones) {
    int count = 0;
    // The first entry is the cheapest, so once it is too dear nothing else fits. With 10 stones,
    // nodes for 3 and 6 on sale and a child for 4 below the first, it buys 3 and 4, has 3 left and
    // returns 2.
    for (auto onSale = NodesOnSale(); !onSale.empty() && onSale.begin()->first <= stones; ++count) {
        const WorldTreeNode* bought = onSale.extract(onSale.begin()).mapped();
        stones -= bought->Price();
        for (const WorldTreeNode* child : SkillTree::Instance()->GetChildren(bought->GUID())) {
            onSale.emplace(child->Price(), child);
        }
    }
    return count;
}

}  // namespace

bool IsBetterThanWorn(const Equipment& offered) {
    const auto worn = Player::Instance()->GetEquipmentOnSameSlot(offered);
    // An empty slot takes anything; at equal worth the worn piece stays.
    return !worn || Worth(offered) > Worth(*worn);
}

bool HasBatteredEquipment() {
    return std::ranges::any_of(Player::Instance()->equipments, [](const auto& slot) {
        // Multiplied out instead of divided, so no fraction is lost: 49 of 100 is battered, 50 of
        // 100 isn't.
        return slot.second->durability.current * 100 < slot.second->durability.max * BATTERED_PERCENT;
    });
}

bool HasQuestToClaim() {
    return std::ranges::any_of(QuestManager::Instance()->GetNotClaimedQuests(), &AbstractQuest::IsComplete);
}

const WorldTreeNode* NodeToBuy() {
    const auto onSale = NodesOnSale();
    const bool isCovered = !onSale.empty() && CurrencyController::Instance()->SoulStones() >= onSale.begin()->first;
    return isCovered ? onSale.begin()->second : nullptr;
}

int NodesLeft() {
    const auto isUnbought = [](const WorldTreeNode* node) { return node->State() != NodeState::ACTIVATED; };
    return static_cast<int>(std::ranges::count_if(SkillTree::Instance()->Nodes(), isUnbought));
}

bool IsAscensionWorthwhile(bool isImpatient) {
    const CurrencyController& wallet = *CurrencyController::Instance();
    const LargeNumber stock = wallet.GetSoulStoneStock();
    if (stock < FEWEST_STONES) {
        return false;
    }
    if (NodesLeft() == 0) {
        // With the tree complete there is no node to count, so the stock must exceed a quarter of
        // the lifetime figure: at 400, a stock of 101 will do and 100 won't.
        return isImpatient && stock * 4 > Statistics::Instance()->Lifetime().soulStones;
    }
    const int wanted = isImpatient ? 1 : std::min(NODES_PER_ASCENSION, NodesLeft());
    return CountNodesFor((wallet.SoulStones() + stock).ToDouble()) >= wanted;
}

int SurplusForAlchemy(const ItemSO& item) {
    int wanted = 0;
    const auto want = [&](const std::vector<CraftingData>& lines) {
        for (const CraftingData& line : lines) {
            // The largest single need, not the sum: lines of 5 and 8 make 8, so 50 held leave 50 -
            // 16 = 34 to spare.
            wanted = line.item.Get() == &item ? std::max(wanted, line.amount) : wanted;
        }
    };
    for (const BuffOffer& offer : BuffOffers::Load().offers) {
        want(offer.input);
    }
    want(Recipes::ForestOrb().input);
    return std::max(0, Inventory::Instance()->GetItemCount(&item) - 2 * wanted);
}

const AlchemyUpgradeSO* AlchemyUpgradeToBuy() {
    const AlchemyController& alchemy = *AlchemyController::Instance();
    const AlchemyUpgradeSO* cheapest = nullptr;
    for (const AlchemyUpgradeSO* upgrade : alchemy.Upgrades()) {
        const int count = alchemy.GetUpgradeCount(*upgrade);
        const int price = upgrade->Price(count);
        // An upgrade at its maximum is passed over. Prices are compared as plain numbers even
        // between currencies, and at a tie the earlier upgrade stays.
        if (count < upgrade->maxCount &&
            alchemy.GetTotalPoints().Covers(AlchemyPoints::Of(upgrade->currency, static_cast<float>(price))) &&
            (!cheapest || price < cheapest->Price(alchemy.GetUpgradeCount(*cheapest)))) {
            cheapest = upgrade;
        }
    }
    return cheapest;
}

std::vector<std::string> BuffsToActivate() {
    std::vector<std::string> buffs;
    for (const BuffOffer& offer : BuffOffers::Load().offers) {
        // Each offer is held against the whole inventory by itself, so two buffs in the list may
        // count on the same items.
        if (!PowerUpController::Instance()->FindActive(offer.powerUpType) &&
            Inventory::Instance()->HasAllItems(offer.input)) {
            buffs.emplace_back(EnumName(offer.powerUpType));
        }
    }
    return buffs;
}

bool IsReadyForHardmode() {
    const HardmodeController& hardmode = *HardmodeController::Instance();
    const WorldName world = WorldController::Instance()->GetCurrentWorld();
    const auto [kills, needed] = hardmode.GetKillsToStart(world);
    // With a next level of 20, the hero must once have reached 25 in this world.
    return HardmodeController::IsSupported(world) && kills >= needed &&
           Statistics::Instance()->GetLifetimeHighestWorldLevel(world) >=
               hardmode.GetNextHardmodeLevel(world) + HARDMODE_MARGIN;
}

WorldName NextWorld() {
    const WorldController& worlds = *WorldController::Instance();
    for (const WorldName world : {WorldName::COAST, WorldName::CAVERN}) {
        // Relies on the order of the enumerators. From the Coast with the Cavern locked, the loop
        // finds nothing and the Forest comes next; from the Forest with both locked, the answer is
        // the current world itself.
        if (world > worlds.GetCurrentWorld() && worlds.IsUnlocked(world)) {
            return world;
        }
    }
    return WorldName::FOREST;
}

}  // namespace soulstride::BotJudgement
