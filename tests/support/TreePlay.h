#pragma once

// Short cuts to the states of the world tree that tests and shots start from.

#include <algorithm>

#include "economy/statistics/Statistics.h"
#include "economy/wallet/CurrencyController.h"
#include "progression/tree/SkillTree.h"
#include "support/Rig.h"

namespace soulstride {

/// Adds just the souls that make the next ascension pay this many soul stones.
inline void GatherSoulsFor(int soulStones) {
    CurrencyController& wallet = *CurrencyController::Instance();
    const LargeNumber taken = Statistics::Instance()->Lifetime().soulStones;
    wallet.AddSouls(CurrencyController::SumSouls(taken + soulStones) - wallet.Souls());
}

inline void EarnSoulStones(int soulStones) {
    GatherSoulsFor(soulStones);
    CurrencyController::Instance()->ConvertSoulsToSoulStones();
}

/// Earns and spends just enough for that many more nodes, the cheapest first, whatever the prices are.
inline void BuyCheapestNodes(std::size_t count) {
    SkillTree& tree = *SkillTree::Instance();
    for (; count > 0; --count) {
        tree.UpdateLocks();
        const auto rank = [](const WorldTreeNode* node) {
            return std::pair{node->State() != NodeState::UNLOCKED, node->Price()};
        };
        WorldTreeNode& cheapest = *std::ranges::min(tree.Nodes(), {}, rank);
        EarnSoulStones(static_cast<int>(cheapest.Price()));
        tree.Buy(cheapest);
    }
}

inline void OpenWorldTree(Rig& rig) {
    rig.Tap("MenuButton");
    rig.Tap("WorldTreeTab");
}

inline void OpenAscension(Rig& rig) {
    OpenWorldTree(rig);
    rig.Tap("AscensionButton");
}

}  // namespace soulstride
