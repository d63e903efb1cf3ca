/*
 * Checks the skill tree data that the game really loads: that nodes can be reached, have icons and
 * texts, sell the right things and are laid out without clashes. The rig starts the game, and the
 * tests read the resulting graph and tree nodes without changing them. Order of purchase is judged
 * by following parent links upward from a node.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "combat/enemies/EnemyManager.h"
#include "engine/data/Enums.h"
#include "engine/text/Localization.h"
#include "progression/tree/GraphManager.h"
#include "progression/tree/SkillTree.h"
#include "progression/tree/WorldTreeNodeIconManager.h"
#include "support/Rig.h"

namespace soulstride {
namespace {

class TreeData : public testing::Test {
protected:
    /// Whether the node of `effect` can only be bought after that of `earlier`.
    bool ComesAfter(const BaseWorldTreeNodeEffect* effect, const BaseWorldTreeNodeEffect* earlier) const {
        const auto found =
            std::ranges::find_if(nodes, [effect](auto* node) { return node->Data().effect.get() == effect; });
        // Walks from the node toward the root and ends where a parent is no longer found. The
        // effect has to belong to a node, because the search result is used unchecked.
        for (const NodeData* node = &(*found)->Data(); node; node = graph.GetNode(node->parentGuid)) {
            if (node->effect.get() == earlier) {
                return true;
            }
        }
        return false;
    }

    /// The effects of a class by one of their fields, which no two may share.
    template <class Effect, class Key>
    std::map<Key, Effect*> By(Key Effect::*field) const {
        std::map<Key, Effect*> effects;
        for (Effect* effect : graph.GetEffects<Effect>()) {
            // A second effect with the same key is not inserted, so the first stays in the map and
            // the test fails with the key's name.
            EXPECT_TRUE(effects.emplace(effect->*field, effect).second) << "sold twice: " << EnumName(effect->*field);
        }
        return effects;
    }

    // Has to come before the two references below, which bind to singletons of the game it starts.
    Rig rig;
    const GraphManager& graph = *GraphManager::Instance();
    const std::vector<WorldTreeNode*>& nodes = SkillTree::Instance()->Nodes();
};

TEST_F(TreeData, EveryNodeIsReachableAndHasAnIconAndItsTexts) {
    EXPECT_GE(nodes.size(), 80u);
    // Equal numbers mean that no node goes without an effect.
    EXPECT_EQ(graph.GetEffects<BaseWorldTreeNodeEffect>().size(), nodes.size());
    for (const WorldTreeNode* node : nodes) {
        SCOPED_TRACE(node->GUID());
        // The node must be listed exactly once among its parent's children.
        EXPECT_EQ(std::ranges::count(graph.GetChildren(node->Data().parentGuid), node->GUID(), &NodeData::GUID), 1);
        EXPECT_TRUE(WorldTreeNodeIconManager::Instance()->GetIcon(node->Data().effect.get()));
        for (const std::string locale : {"en", "de"}) {
            Texts().SelectLocale(locale);
            for (const DescriptionType type : EnumValues<DescriptionType>()) {
                const std::string text = node->Data().effect->GetDescription(type);
                // A brace left in the text would point to a placeholder that was never filled in.
                EXPECT_TRUE(!text.empty() && text.find_first_of("{/") == std::string::npos) << text;
            }
        }
    }
    EXPECT_FALSE(rig.Logged("Can't find first skill tree node"));
    EXPECT_EQ(rig.Errors(), std::vector<std::string>{});
}

TEST_F(TreeData, SellsEverythingThatTheGameReadsAndNothingElse) {
    // Not const, because operator[] is used on the map below.
    auto features = By(&NodeEffect_UnlockFeature::feature);
    for (const Feature feature : EnumValues<Feature>()) {
        EXPECT_EQ(features.contains(feature), feature != Feature::NONE && feature != Feature::INSTANT_KILL_XP)
            << EnumName(feature);
    }
    EXPECT_TRUE(ComesAfter(features[Feature::COMPANION_MINER], features[Feature::COMPANION_HUNTER]));
    EXPECT_EQ(By(&NodeEffect_UnlockPlayerClass::classType).size(), 3u);
    EXPECT_TRUE(graph.GetEffects<NodeEffect_SoulMultiplierPerSoulStone>().empty());
    for (const auto* property : graph.GetEffects<NodeEffect_PlayerProperty>()) {
        EXPECT_EQ(property->stat, EquipmentStats::CRIT_CHANCE_FLAT);
    }

    auto worlds = By(&NodeEffect_UnlockWorld::worldName);
    // Asserted before the lookups, since operator[] would insert a null effect for a world that is
    // not sold.
    ASSERT_TRUE(worlds.contains(WorldName::COAST) && worlds.contains(WorldName::CAVERN));
    const auto enemies = By(&NodeEffect_EnemySpawn::enemyType);
    EXPECT_EQ(enemies.size(), 10u);
    for (const auto& [type, spawn] : enemies) {
        SCOPED_TRACE(EnumName(type));
        EXPECT_EQ(EnemyManager::Instance()->GetTemplate(type)->world, spawn->worldName);
        // An enemy of another world must not be for sale before that world is; the forest needs no
        // unlocking node.
        EXPECT_TRUE(spawn->worldName == WorldName::FOREST || ComesAfter(spawn, worlds[spawn->worldName]));
    }
}

TEST_F(TreeData, NoNodesOverlapAndNoLinksCross) {
    // The sign tells on which side of the line a point lies. For a line from (0, 0) to (2, 0), the
    // point (1, 1) gives 2 and (1, -1) gives -2.
    const auto side = [](Vec2 from, Vec2 to, Vec2 point) {
        return (to - from).x * (point - from).y - (to - from).y * (point - from).x;
    };
    const auto linkOf = [](const WorldTreeNode* node) {
        const WorldTreeNode* parent = SkillTree::Instance()->GetNode(node->Data().parentGuid);
        // A node without a parent in the tree gets a link of no length, which gives 0 for any
        // point and so crosses nothing.
        return std::pair{(parent ? parent : node)->Cell(), node->Cell()};
    };
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const auto [a, b] = linkOf(nodes[i]);
            const auto [c, d] = linkOf(nodes[j]);
            // Two links cross when the ends of each lie on opposite sides of the other. Links that
            // share an end give 0 there and do not count, so siblings may branch from one parent.
            const bool cross = side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
            // b and d are the nodes' own cells, which must be at least 4 apart.
            EXPECT_TRUE(glm::distance(b, d) >= 4 && !cross) << nodes[i]->GUID() << " and " << nodes[j]->GUID();
        }
    }
}

}  // namespace
}  // namespace soulstride
