#pragma once

// The pickaxe and the hammer each draw from a table whose poorest result grows rarer with the tool's level.

#include <algorithm>

#include "items/tools/ToolController.h"

namespace soulstride::ToolTables {

/// Gives the first entry whose payload `isPoorest` a weight that falls to 0 at the highest level.
template <class Table, class Predicate>
void Reweight(Table& table, int level, Predicate isPoorest) {
    const auto entry = std::ranges::find_if(table.lootDropItems, isPoorest, &Table::Entry::item);
    if (entry != table.lootDropItems.end()) {
        entry->probabilityWeight = static_cast<float>(ToolController::LevelMax() - level);
    }
    table.ValidateTable();
}

/// Of the first entry whose payload `matches`; 0 without one.
template <class Table, class Predicate>
float Percent(const Table& table, Predicate matches) {
    const auto entry = std::ranges::find_if(table.lootDropItems, matches, &Table::Entry::item);
    return entry == table.lootDropItems.end() ? 0 : entry->probabilityPercent;
}

}  // namespace soulstride::ToolTables
