/*
 * Plays the skill tree through a simulated game, tapping its widgets to buy nodes, ascend and drag
 * the map. The saving tests make the tree's onSave write a chosen record, restart, and compare
 * what the reloaded tree reports with what was bought. In these records a state of 2 marks a
 * bought node. The first node is the sample in several tests and is looked up afresh by each
 * helper call, so a restart in between leaves no stale reference behind.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/input/PinchZoom.h"
#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "core/settings/PlayerPreferences.h"
#include "economy/properties/SoulsProperty.h"
#include "engine/widgets/Widget.h"
#include "platform/Files.h"
#include "progression/tree/GraphManager.h"
#include "progression/tree/WorldTreeController.h"
#include "support/TreePlay.h"
#include "ui/notices/PopupMessage.h"

namespace soulstride {
namespace {

WorldTreeNode& FirstNode() {
    return *SkillTree::Instance()->Nodes().front();
}

SaveComponent& TreeSaving() {
    return *WorldTreeController::Instance()->GetObject().Get<SaveComponent>();
}

/// Has every later save write this as the tree's record.
void SaveAsTree(const std::string& record) {
    // The lambda copies the record because later saves call it, when the argument may be gone. A
    // restart brings back the tree's own onSave, so a test that wants the real record has to fetch
    // it before this call or after a restart.
    TreeSaving().onSave = [record] { return record; };
    SaveSystem::Instance()->Save();
}

TEST(WorldTree, AscendBuyRestartAndTheEffectHolds) {
    Rig rig;
    PlayerPreferences::Instance()->Set_ShowAscendDialog(false);
    const LargeNumber soulsBefore = SoulsProperty::Instance()->SoulValueOffline();
    const std::string first = FirstNode().GUID();
    const std::string child = SkillTree::Instance()->GetChildren(first).front()->GUID();
    const double price = FirstNode().Price();

    OpenWorldTree(rig);
    rig.Tap(first);
    rig.Tap("BuyNode");
    // Without stones the tap must leave the node as it was, open to purchase but not bought.
    EXPECT_EQ(FirstNode().State(), NodeState::UNLOCKED) << "bought without soul stones";

    GatherSoulsFor(1000);
    rig.Tap("AscensionButton");
    rig.Tap("AscendButton");
    rig.Advance(3);
    OpenWorldTree(rig);
    // The child stays locked until its parent is bought, so this tap must not cost any of the 1000
    // stones.
    rig.Tap(child);
    rig.Tap("BuyNode");
    EXPECT_EQ(CurrencyController::Instance()->SoulStones(), 1000) << "bought a locked node";
    rig.Tap(first);
    rig.Tap("BuyNode");
    const LargeNumber soulsAfter = SoulsProperty::Instance()->SoulValueOffline();
    EXPECT_GT(soulsAfter, soulsBefore);

    rig.Restart();
    EXPECT_EQ(CurrencyController::Instance()->SoulStones(), 1000 - price);
    // An equal value after the restart shows that the effect was neither lost nor applied a second
    // time.
    EXPECT_EQ(SoulsProperty::Instance()->SoulValueOffline(), soulsAfter);
    EXPECT_EQ(SkillTree::Instance()->GetNode(child)->State(), NodeState::UNLOCKED);
}

TEST(WorldTree, ADragFromANodePansTheMapAndSelectsNothing) {
    Rig rig;
    OpenWorldTree(rig);
    rig.Advance(0.5f);
    const Vec2 from = *rig.Reach(FirstNode().GUID());
    const Widget& button = *rig.FindWidget(FirstNode().GUID());
    const float before = button.ScreenRect().Center().x;
    rig.Swipe(from, from + Vec2{200, 0}, 0.3f);
    EXPECT_GT(button.ScreenRect().Center().x, before + 150);
    EXPECT_EQ(rig.FindWidget("NodeInfo"), nullptr);
}

TEST(WorldTree, AfterAnAscensionItOpensOnTheNodeThatTheStonesBuy) {
    Rig rig;
    PlayerPreferences::Instance()->Set_ShowAscendDialog(false);
    OpenWorldTree(rig);
    rig.Advance(0.5f);
    Object& map = rig.FindWidget("Map")->GetObject();
    // Zooms and drags the view away first; otherwise the node might already lie in the middle
    // without the map having moved to it.
    map.Get<PinchZoom>()->Zoom(500);
    rig.Swipe({900, 250}, {300, 600}, 0.3f);
    rig.Advance(1);
    GatherSoulsFor(static_cast<int>(FirstNode().Price()));
    rig.Tap("AscensionButton");
    rig.Tap("AscendButton");
    rig.Advance(3);

    OpenWorldTree(rig);
    rig.Advance(0.5f);
    EXPECT_EQ(map.scale, Vec2(1, 1));
    const Vec2 offset =
        rig.FindWidget(FirstNode().GUID())->ScreenRect().Center() - rig.FindWidget("TreeView")->ScreenRect().Center();
    EXPECT_LT(std::hypot(offset.x, offset.y), 1) << offset.x << ", " << offset.y;
}

TEST(WorldTree, ALostRecordComesBackFromTheBackup) {
    // The first record parses but holds no trees; the second breaks off inside a key and cannot be
    // parsed. The backup has to step in for both.
    for (const std::string lost : {R"({"trees":[]})", R"({"trees":[{"nod)"}) {
        Rig rig;
        BuyCheapestNodes(5);
        const std::string bought = TreeSaving().onSave();
        SaveAsTree(lost);

        rig.Restart();
        EXPECT_EQ(TreeSaving().onSave(), bought);
        EXPECT_TRUE(FirstNode().Data().effect->IsActive());
    }
}

TEST(WorldTree, ABackupThatIsNotTakenWholeIsKeptAndToldOf) {
    Rig rig;
    BuyCheapestNodes(5);
    const std::filesystem::path backup = SaveSystem::SkillTreeBackupFilePath();
    std::string damaged = Files().Read(backup).text;
    // Spoils the first state key, so that one node loses its state. The 7 is the length of the key
    // with its quotes. If the backup held no such key, find would return npos and replace would
    // throw.
    damaged.replace(damaged.find(R"("state")"), 7, R"("stat")");
    ASSERT_FALSE(Files().WriteAtomically(backup, damaged));
    SaveAsTree(R"({"trees":[]})");

    rig.Restart();
    EXPECT_EQ(Files().Read(backup.string() + ".kept-1").text, damaged);
    EXPECT_TRUE(rig.Logged("stat is unknown"));
    EXPECT_TRUE(PopupMessage::Instance()->IsShown());
    // The rest of it still stands in for the lost tree.
    const std::string restored = TreeSaving().onSave();
    int bought = 0;
    // Counts the bought nodes, searching on from one past the last hit. Five were bought and one
    // lost its state key, which leaves four.
    for (std::size_t at = restored.find(R"("state":2)"); at != std::string::npos;
         at = restored.find(R"("state":2)", at + 1)) {
        ++bought;
    }
    EXPECT_EQ(bought, 4);
}

TEST(WorldTree, AVanishedNodeIsRefundedOnceThoughTheBackupListsItToo) {
    Rig rig;
    EarnSoulStones(30);
    CurrencyController::Instance()->Purchase(20, Currency::SOUL_STONES);
    // 30 earned less 20 spent leaves 10, and the bought node "gone" gives back its 7, hence 17.
    // "unsold" has state 1 and gives nothing back. A second refund of the 7, from the backup or at
    // the next restart, would show as 24.
    SaveAsTree(
        R"({"trees":[{"worldName":2,"nodes":[{"guid":"gone","state":2,"price":7.0},{"guid":"unsold","state":1,"price":5.0}]}]})");
    SaveSystem::Instance()->CreateSkillTreeBackup();

    for (int restart = 0; restart < 2; ++restart) {
        rig.Restart();
        EXPECT_TRUE(rig.Logged("Loaded skill tree backup data"));
        EXPECT_EQ(CurrencyController::Instance()->SoulStones(), 17) << "restart " << restart;
    }
}

// Lets a test make forest.txt impossible to open while the game runs, by sending its path
// elsewhere; other paths open as usual.
class GraphlessFiles final : public Files {
public:
    bool hidesGraph = false;

private:
    int Open(const std::filesystem::path& path, int flags) override {
        return Files::Open(hidesGraph && path.filename() == "forest.txt" ? "/nowhere" : path, flags);
    }
};

TEST(WorldTree, WithoutItsGraphTheGameRunsAndKeepsThePurchases) {
    // Declared before the rig, which goes on using it through a pointer and therefore has to be
    // destroyed first.
    GraphlessFiles files;
    Rig rig({.files = &files});
    BuyCheapestNodes(5);
    const std::string bought = TreeSaving().onSave();
    // With the backup gone, the purchases can survive only in the save itself.
    std::filesystem::remove(SaveSystem::SkillTreeBackupFilePath());

    files.hidesGraph = true;
    rig.Restart(600);
    EXPECT_TRUE(GraphManager::Instance()->HasFailed());
    rig.Tap("OfflineContinue");
    OpenWorldTree(rig);
    // Saves while the tree has no graph, which must not replace the purchases with an empty
    // record.
    SaveSystem::Instance()->Save();

    files.hidesGraph = false;
    rig.Restart();
    EXPECT_EQ(TreeSaving().onSave(), bought);
}

}  // namespace
}  // namespace soulstride
