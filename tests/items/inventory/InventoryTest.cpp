/*
 * Checks the store of items: what is defined, how amounts are added and removed, and how the store
 * is saved, logged and shown. Most tests fill it through Gear::Give or AddItem in a game started
 * by a Rig, then read counts back through Gear::Held, the ordered list from Items or the texts on
 * the screen. Loading is tried within the running game, so what was in the store before must give
 * way to the saved content.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "items/crafting/CraftingData.h"
#include "items/drops/DropsSO.h"
#include "support/Gear.h"
#include "support/Road.h"
#include "support/Unlocks.h"

namespace soulstride {

namespace {

using enum ItemName;

TEST(Inventory, EveryKindHasOneCompleteDefinition) {
    Rig rig;
    // Drops what the start of the game logged, so the last check sees only errors from loading the
    // definitions.
    rig.log.clear();
    std::set<std::string> guids;
    for (const ItemName name : EnumValues<ItemName>()) {
        // Any is the one name that needs no definition. None is not exempt.
        if (const ItemSO* item = Inventory::GetItemSO(name); name != Any) {
            ASSERT_NE(item, nullptr) << EnumName(name);
            // The insertion fails for an identifier that is already in the set, so two items can't
            // share one.
            EXPECT_TRUE(item->icon && guids.insert(item->GUID()).second) << EnumName(name);
            EXPECT_FALSE(item->LocalizedName().starts_with("Item") || item->LocalizedInfo().starts_with("Item"));
        }
    }
    for (DropsSO* crate : Assets().LoadAll<DropsSO>("drops")) {
        EXPECT_TRUE(crate->CoinDrops().PickLootDropItem() && crate->ItemDrops().PickLootDropItem());
    }
    EXPECT_EQ(rig.Errors(), std::vector<std::string>{});
}

TEST(Inventory, AdditionsAddUpSaturateAndAreAnnouncedOnRequest) {
    Rig rig;
    Inventory& inventory = *Inventory::Instance();
    Tracked listener;
    std::vector<int> announced;
    inventory.onItemAdded.Subscribe(&listener, [&](const InventoryArgs& gain) { announced.push_back(gain.amount); });
    inventory.AddItem(Bone, 3, true, false, true);
    inventory.AddItem(Inventory::GetItemSO(Bone), 2, true, true);
    // None is neither stored nor announced, so the 5 appear in no check below.
    inventory.AddItem(None, 5, true, false, true);
    // Adds silently: it counts towards the 6 but is missing among the announced amounts.
    Gear::Give(Bone, 1);
    EXPECT_EQ(announced, (std::vector{3, 2}));
    EXPECT_EQ(Gear::Held(Bone), 6);
    EXPECT_EQ(inventory.Items().size(), 1u);
    // The sum of 6 and INT_MAX doesn't fit an int, so the count has to stop at INT_MAX.
    Gear::Give(Bone, INT_MAX);
    EXPECT_EQ(Gear::Held(Bone), INT_MAX);
}

TEST(Inventory, RemovalsAreAllOrNothing) {
    Rig rig;
    Inventory& inventory = *Inventory::Instance();
    const AssetRef<ItemSO> bone("Items/Materials/Bone"), meat("Items/Materials/Meat");
    Gear::Give(Bone, 5);
    Gear::Give(Meat, 1);
    EXPECT_FALSE(inventory.RemoveItem(bone, 6));
    // There are enough bones but too little meat, so the bones must stay as well.
    EXPECT_FALSE(inventory.TryRemoveItems({{5, bone}, {2, meat}}));
    // Each entry alone could be met. Together they ask for 6 of 5 bones, so entries for the same
    // item have to be added up.
    EXPECT_FALSE(inventory.TryRemoveItems({{3, bone}, {3, bone}}));
    EXPECT_EQ(Gear::Held(Bone), 5);
    EXPECT_TRUE(inventory.TryRemoveItems({{5, bone}, {1, meat}}));
    EXPECT_TRUE(inventory.Items().empty());
}

TEST(Inventory, LoadingReplacesTheStoreKeepsItsOrderAndSkipsUnknownItems) {
    Rig rig;
    SwitchOn(Feature::SCRAP_METAL);
    // With scrap unlocked, loading this sword over itself could pay scrap, which would show up as
    // an item too many in the loaded list.
    Gear::Wear(Gear::Piece(EquipmentType::SWORD, RarityStars::FOUR));
    const std::vector order{Seaweed, Bone, Meat, Stone, Claws};
    for (const ItemName item : order) {
        Gear::Give(item, 2);
    }
    SaveSystem::Instance()->Save();
    // Added after the save, so loading has to remove it again.
    Gear::Give(FishOil);
    SaveSystem::Instance()->ProcessSaveData();
    std::vector<ItemName> loaded;
    for (const auto& [item, count] : Inventory::Instance()->Items()) {
        loaded.push_back(item->itemName);
        EXPECT_EQ(count, 2);
    }
    EXPECT_EQ(loaded, order);

    const std::string record = R"({"items":{"lost":3,")" + Inventory::GetItemSO(Bone)->GUID() + R"(":7}})";
    // One unknown identifier doesn't spoil the record: it is logged, and the 7 bones still replace
    // the 2 held before.
    EXPECT_FALSE(Inventory::Instance()->GetObject().Get<SaveComponent>()->onLoad(record, nullptr));
    SaveSystem::Instance()->onDataPassed.Raise();
    EXPECT_EQ(Gear::Held(Bone), 7);
    EXPECT_TRUE(rig.Logged("Item could not be loaded: lost"));
}

TEST(Inventory, AReplacedPieceBecomesScrapOnceThatIsUnlocked) {
    Rig rig;
    Gear::Wear(Gear::Piece(EquipmentType::SWORD, RarityStars::NINE));
    Gear::Wear(Gear::Piece(EquipmentType::SWORD, RarityStars::FOUR));
    EXPECT_EQ(Gear::Held(ScrapMetal), 0);
    SwitchOn(Feature::SCRAP_METAL);
    SwitchOn(Feature::ETERNAL_ARMOR);
    // Only this second replacement pays: 4 for the sword of rarity FOUR. The one of rarity NINE
    // went before the unlock and gives nothing later. The armor being unlocked too doesn't stop
    // the payment.
    Gear::Wear(Gear::Piece(EquipmentType::SWORD, RarityStars::ONE));
    EXPECT_EQ(Gear::Held(ScrapMetal), 4);
}

TEST(Inventory, TheLogAddsGainsUpUntilItsLineFades) {
    Rig rig;
    Road::LayCustom();
    for (const int amount : {2, 2, 3}) {
        Inventory::Instance()->AddItem(Bone, amount, true, false, false);
        // Three seconds are too short for the line to fade, and each gain starts its time again.
        // So 2, 2 and 3 add up to 7 over nine seconds, and a fourth second without a gain removes
        // the line.
        rig.Advance(3);
    }
    EXPECT_EQ(rig.TextOf("ItemLog/Bone"), "7x");
    rig.Advance(1);
    EXPECT_EQ(rig.FindWidget("ItemLog/Bone"), nullptr);
    Inventory::Instance()->AddItem(Bone, 1, true, false, false);
    // A new line starts from 1 and not from the 7 of the faded one.
    EXPECT_EQ(rig.TextOf("ItemLog/Bone"), "1x");
}

TEST(Inventory, TheScreenShowsCountsAndDescribesWhatIsTapped) {
    Rig rig;
    Gear::Give(Bone, 12);
    rig.Tap("MenuButton");
    rig.Advance(0.5f);
    rig.Tap("InventoryTab");
    EXPECT_EQ(rig.TextOf("ItemInfo/Title"), "Info");
    EXPECT_EQ(rig.TextOf("Shelves/Bone"), "12");
    rig.Tap("Shelves/Bone");
    EXPECT_EQ(rig.TextOf("ItemInfo/Info"), Inventory::GetItemSO(Bone)->LocalizedInfo());
}

}  // namespace

}  // namespace soulstride
