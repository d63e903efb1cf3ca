#pragma once

#include <type_traits>
#include <vector>

#include "engine/data/Record.h"
#include "engine/scene/Log.h"
#include "engine/scene/RandomSource.h"

namespace soulstride {

/// A payload with its weight. In data: {"item": ..., "probabilityWeight": 3}.
template <class T>
struct AbstractLootDropItem {
    T item{};
    float probabilityWeight = 0;
    // Worked out by the table.
    float probabilityPercent = 0;
    float probabilityRangeFrom = 0;
    float probabilityRangeTo = 0;

    void Members(Record& record) {
        record("item", item);
        record("probabilityWeight", probabilityWeight);
    }
};

/// The weighted choice behind loot, ores, enemies, segments and power-ups. In data: {"lootDropItems": [...]}.
/// Give it the payload alone, or an entry type derived from `AbstractLootDropItem` and that entry's payload.
template <class T, class Payload = T>
class AbstractLootDropTable {
public:
    using Entry = std::conditional_t<std::is_same_v<T, Payload>, AbstractLootDropItem<Payload>, T>;

    /// Whoever changes a weight validates the table again.
    std::vector<Entry> lootDropItems;

    /// Works out the ranges and percentages from the weights.
    void ValidateTable() {
        _isValidated = true;
        _totalWeight = 0;
        for (Entry& entry : lootDropItems) {
            if (entry.probabilityWeight < 0) {
                Log::Warning("You can't have negative weight on an item. Resetting item's weight to 0.");
                entry.probabilityWeight = 0;
            }
            entry.probabilityRangeFrom = _totalWeight;
            _totalWeight += entry.probabilityWeight;
            entry.probabilityRangeTo = _totalWeight;
        }
        for (Entry& entry : lootDropItems) {
            entry.probabilityPercent = _totalWeight > 0 ? entry.probabilityWeight / _totalWeight * 100 : 0;
        }
    }

    /// Takes one draw, and never gives an entry of weight 0. Null, with an error, if no entry has any weight.
    Entry* PickLootDropItem() {
        if (!_isValidated) {
            ValidateTable();
        }
        const float draw = Dice().Value() * _totalWeight;
        Entry* picked = nullptr;
        for (Entry& entry : lootDropItems) {
            if (entry.probabilityRangeFrom < entry.probabilityRangeTo && entry.probabilityRangeFrom <= draw) {
                picked = &entry;
            }
        }
        if (!picked) {
            Log::Error("Item couldn't be picked. Make sure that all active loot drop tables contain at least one item");
        }
        return picked;
    }

    void Members(Record& record) { record("lootDropItems", lootDropItems); }

private:
    float _totalWeight = 0;
    bool _isValidated = false;
};

}  // namespace soulstride
