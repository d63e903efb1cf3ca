#include <gtest/gtest.h>

#include "items/drops/AbstractLootDropTable.h"
#include "support/Rig.h"

namespace soulstride {
namespace {

TEST(DropTable, EveryDrawPicksAnEntryWithWeight) {
    Rig rig(Rig::Start::EMPTY);
    AbstractLootDropTable<char> table;
    table.lootDropItems = {{'0', 0}, {'a', 1}, {'1', 0}, {'b', 3}, {'2', 0}};
    for (const auto& [draw, item] : {std::pair{0.0f, 'a'}, {0.24f, 'a'}, {0.25f, 'b'}, {1.0f, 'b'}}) {
        Dice().Script({draw});
        EXPECT_EQ(table.PickLootDropItem()->item, item) << draw;
    }
    EXPECT_EQ(table.lootDropItems[3].probabilityPercent, 75);

    table.lootDropItems[3].probabilityWeight = -1;
    table.ValidateTable();
    Dice().Script({1});
    EXPECT_EQ(table.PickLootDropItem()->item, 'a');
    EXPECT_TRUE(rig.Logged("negative weight"));
}

TEST(DropTable, WithoutWeightItPicksNothing) {
    Rig rig(Rig::Start::EMPTY);
    AbstractLootDropTable<int> empty, weightless;
    weightless.lootDropItems = {{1, 0}};
    EXPECT_FALSE(empty.PickLootDropItem());
    EXPECT_FALSE(weightless.PickLootDropItem());
    EXPECT_EQ(rig.Errors().size(), 2u);
}

}  // namespace
}  // namespace soulstride
