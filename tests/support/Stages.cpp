#include "support/Stages.h"

#include <algorithm>
#include <stdexcept>

#include "combat/classes/ClassController.h"
#include "combat/skills/ClassSkillController.h"
#include "core/save/SaveSystem.h"
#include "economy/energy/EnergyController.h"
#include "economy/properties/AbstractBulkProperty.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/data/Enums.h"
#include "engine/text/Localization.h"
#include "items/alchemy/AlchemyController.h"
#include "items/crafting/CraftingController.h"
#include "items/tools/CauldronController.h"
#include "items/tools/HammerController.h"
#include "items/tools/PickaxeController.h"
#include "progression/companions/HunterCompanion.h"
#include "progression/companions/MinerCompanion.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/QuestOffers.h"
#include "progression/tree/SkillTree.h"
#include "progression/tree/WorldTreeController.h"
#include "run/worlds/WorldController.h"
#include "support/Gear.h"
#include "support/Rig.h"

namespace soulstride {

namespace {

struct Progress {
    /// The last world reached, and the one that the hero is in.
    WorldName world;
    int worldLevel;
    int propertyLevels;
    float shareOfTree;
    RarityStars rarity;
    /// Of tools, classes, skills and companions.
    int masteryLevel;
    int generators;
    /// Of each kind.
    int materials;
};

constexpr Progress MIDDLE{WorldName::COAST, 20, 90, 0.5f, RarityStars::FOUR, 12, 2, 60};
constexpr Progress LATE{WorldName::CAVERN, 120, 400, 1, RarityStars::NINE, 85, EnergyController::GENERATOR_COUNT, 5000};

/// Cheapest first, and on until the world is open.
void BuyTree(const Progress& progress) {
    SkillTree& tree = *SkillTree::Instance();
    CurrencyController& wallet = *CurrencyController::Instance();
    tree.UpdateLocks();
    const auto wanted = static_cast<std::size_t>(progress.shareOfTree * static_cast<float>(tree.Nodes().size()));
    for (std::size_t bought = 0; bought < wanted || !WorldController::Instance()->IsUnlocked(progress.world);
         ++bought) {
        WorldTreeNode* next = std::ranges::min(tree.Nodes(), {}, [](const WorldTreeNode* node) {
            return std::pair(node->State() != NodeState::UNLOCKED, node->Price());
        });
        wallet.RefundSoulStones(next->Price());
        if (!tree.Buy(*next)) {
            throw std::runtime_error("the node " + next->GUID() + " can't be bought");
        }
    }
    wallet.AddSouls(CurrencyController::SumSouls(progress.materials));
    wallet.ConvertSoulsToSoulStones();
    wallet.AddSouls(wallet.Souls());
}

void Travel(const Progress& progress) {
    for (const WorldName world : {WorldName::FOREST, WorldName::COAST, WorldName::CAVERN}) {
        if (world <= progress.world) {
            WorldController::Instance()->ChangeWorld(world, false);
            WorldController::Instance()->IncCurrentWorldLevel(progress.worldLevel - 1);
        }
    }
}

void Equip(const Progress& progress) {
    for (const ItemName item : EnumValues<ItemName>()) {
        if (const ItemSO* definition = item == ItemName::None ? nullptr : Inventory::GetItemSO(item)) {
            Gear::Give(item, definition->itemType == ItemType::Tool ? 1 : progress.materials);
        }
    }
    // Pieces that are replaced on the way feed the eternal armor.
    while (Player::Instance()->equipments.size() < static_cast<std::size_t>(EquipmentType::ETERNAL_ARMOR)) {
        Gear::Wear(
            EquipmentFactory::Instance()->Create(progress.world, progress.rarity, EquipmentFactory::LEVEL_BY_PROGRESS));
    }
}

void Train(const Progress& progress) {
    ClassController& classes = *ClassController::Instance();
    for (const ClassType type : {ClassType::ROGUE, ClassType::PALADIN, ClassType::WARRIOR}) {
        if (classes.IsUnlocked(type)) {
            classes.SetClass(type);
            while (classes.GetClassLevel(type) < progress.masteryLevel) {
                classes.GetClass(type).IncLevel(false);
            }
            for (BaseClassSkill* skill : ClassSkillController::Instance()->CurrentSkillSet()) {
                skill->ApplyLoadedData({progress.masteryLevel / 2, true});
            }
        }
    }
    for (int level = 1; level < progress.masteryLevel; ++level) {
        PickaxeController::Instance()->IncLevel();
        HammerController::Instance()->IncLevel();
        CauldronController::Instance()->IncLevel();
    }
    for (BaseCompanion* companion :
         std::initializer_list<BaseCompanion*>{HunterCompanion::Instance(), MinerCompanion::Instance()}) {
        companion->DEBUG_SetLevel(companion->IsUnlocked() ? progress.masteryLevel : 1);
    }
}

void SetToWork(const Progress& progress) {
    CraftingController& crafting = *CraftingController::Instance();
    crafting.EnqueueOres(3, 2, 1, 3, 2, 1).Advance(10'000);
    crafting.EnqueueEquipment(90, progress.worldLevel, progress.rarity);
    crafting.EnqueueForestOrb(30);
    crafting.Recycling(2, 20, 10, 4);
    AlchemyController& alchemy = *AlchemyController::Instance();
    alchemy.ConvertItems({{ItemName::Mushroom, progress.materials / 2}, {ItemName::FishOil, progress.materials / 2}});
    for (auto* upgrade : alchemy.Upgrades()) {
        alchemy.TryPurchaseUpgrade(*upgrade);
    }
    for (int tier = progress.generators; tier >= 1; --tier) {
        EnergyGenerator& generator = EnergyController::Instance()->Generator(tier);
        generator.Unlock();
        generator.Upgrade();
        generator.CatchUp(3600);
    }
}

void TakeQuests(const Progress& progress) {
    QuestManager& quests = *QuestManager::Instance();
    Dice().Fix(0);
    quests.AddQuest(QuestOffers::AfterGain(*Inventory::GetItemSO(ItemName::Mushroom)));
    quests.AddQuest(QuestOffers::AfterLevelUp());
    Dice().Fix(std::nullopt);
    for (const int kills : {3, 500}) {
        quests.AddQuest(QuestOffers::MakeKillQuest(kills, EnemyType::ALL, Localize("EnemyNames/General"),
                                                   QuestReward::OfRarity(static_cast<int>(progress.rarity))));
    }
}

void LevelProperties(const Progress& progress) {
    for (AbstractBulkProperty* property : AbstractBulkProperty::All()) {
        const BulkPropertyType type = property->PropertyType();
        const bool isChance = type == BulkPropertyType::CRIT_CHANCE || type == BulkPropertyType::BLOCKING;
        property->SetCount(isChance ? progress.propertyLevels / 10 : progress.propertyLevels);
    }
    CurrencyController::Instance()->AddGold(AbstractBulkProperty::All().front()->GetPrice() * 20);
    Player::Instance()->SetHealth(1);
}

void AwaitTree(Rig& rig) {
    if (!rig.AdvanceUntil([] { return WorldTreeController::Instance()->HasLoadedData(); }, 5)) {
        throw std::runtime_error("the world tree isn't built");
    }
}

void Make(Rig& rig, const Progress& progress) {
    AwaitTree(rig);
    SaveSystem::Instance()->PreventSaving();
    for (const auto step : {BuyTree, Travel, Train, Equip, SetToWork, TakeQuests, LevelProperties}) {
        step(progress);
    }
    SaveSystem::Instance()->AllowSaving();
    SaveSystem::Instance()->Save();
    rig.Restart();
    AwaitTree(rig);
    rig.Tap("OfflineContinue");
    rig.Advance(0.5f);
}

}  // namespace

void MakeMiddleGame(Rig& rig) {
    Make(rig, MIDDLE);
}

void MakeLateGame(Rig& rig) {
    Make(rig, LATE);
}

}  // namespace soulstride
