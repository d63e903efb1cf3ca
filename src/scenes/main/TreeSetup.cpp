/*
 * Adds the world tree, the ascension and the offline progress, each on a child object of its own.
 * The logic sits on those objects, while the tree's and the ascension's pages go into the tab
 * menu, which must therefore exist by then. The offline progress has its menu on its own object
 * instead.
 */
#include "core/save/SaveComponent.h"
#include "progression/ascension/AscencionController.h"
#include "progression/ascension/AscensionDialog.h"
#include "progression/ascension/AscensionPage.h"
#include "progression/ascension/MaxLevelReducer.h"
#include "progression/features/FeatureManager.h"
#include "progression/offline/OfflineProgressController.h"
#include "progression/offline/OfflineProgressMenu.h"
#include "progression/tree/GraphJsonLoader.h"
#include "progression/tree/GraphManager.h"
#include "progression/tree/SkillTreeBackupLoader.h"
#include "progression/tree/WorldTreeController.h"
#include "progression/tree/WorldTreeNodeIconManager.h"
#include "progression/tree/WorldTreePage.h"
#include "scenes/main/Setup.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

namespace {

// The graph manager goes on first, ahead of the loader and the components that deal with the tree.
// Keep this order when adding a component that looks up another one as it is created.
void SetUpWorldTree(Object& tree) {
    tree.Add<GraphManager>();
    tree.Add<GraphJsonLoader>("tree/forest");
    tree.Add<FeatureManager>();
    tree.Add<WorldTreeNodeIconManager>();
    tree.Add<SkillTree>();
    tree.Add<SkillTreeBackupLoader>("harvest-1");
    AddSaving<WorldTreeController>(tree, "WorldTreeController", "c3fe0e48-6b9f-4fed-9509-5b0e0f87c4a9");
    TabMenu::Instance()->Page(MenuPage::WORLD_TREE).GetObject().Add<WorldTreePage>();
}

void SetUpAscension(Object& ascension) {
    ascension.Add<AscencionController>();
    ascension.Add<AscensionDialog>();
    ascension.Add<MaxLevelReducer>();
    TabMenu::Instance()->Page(MenuPage::ASCENSION).GetObject().Add<AscensionPage>();
    // `HideTabs` goes on the same object as the page, as it does for the patch notes.
    TabMenu::Instance()->Page(MenuPage::ASCENSION).GetObject().Add<HideTabs>();
}

void SetUpOfflineProgress(Object& offline) {
    offline.Add<OfflineProgressController>();
    offline.Add<OfflineProgressMenu>();
}

}  // namespace

void SetUpTree(Object& scene) {
    SetUpWorldTree(scene.AddChild("WorldTree"));
    SetUpAscension(scene.AddChild("Ascension"));
    SetUpOfflineProgress(scene.AddChild("OfflineProgress"));
}

}  // namespace soulstride
