#pragma once

// Short cuts to the states of the world tree that tests and shots start from.

#include <string>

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

/// Buys the cheapest node on sale until the wallet covers none.
inline void SpendSoulStones() {
    SkillTree& tree = *SkillTree::Instance();
    tree.UpdateLocks();
    for (WorldTreeNode* cheapest = nullptr;; cheapest = nullptr) {
        for (WorldTreeNode* node : tree.Nodes()) {
            if (tree.CanBuy(*node) && (!cheapest || node->Price() < cheapest->Price())) {
                cheapest = node;
            }
        }
        if (!cheapest || !tree.Buy(*cheapest)) {
            return;
        }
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
