/*
 * Adds the workshop: the tools, crafting, alchemy, energy and the two companions, with the menu
 * pages that belong to them. The controllers go on one "Workshop" object and are added before the
 * pages. The companions' milestone events are wired to their rewards here, so the companions
 * themselves only need to raise them. The tab menu must already exist.
 */
#include "core/save/SaveComponent.h"
#include "economy/energy/EnergyController.h"
#include "economy/energy/EnergyMenu.h"
#include "items/alchemy/AlchemyController.h"
#include "items/alchemy/AlchemyMenu.h"
#include "items/buffs/BuffMenu.h"
#include "items/crafting/CraftingController.h"
#include "items/crafting/CraftingMenu.h"
#include "items/tools/CauldronController.h"
#include "items/tools/HammerController.h"
#include "items/tools/PickaxeController.h"
#include "items/tools/PickaxeProgress.h"
#include "items/tools/ToolsMenu.h"
#include "progression/companions/CompanionMenu.h"
#include "progression/companions/HunterCompanion.h"
#include "progression/companions/MinerCompanion.h"
#include "scenes/main/Setup.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

namespace {

// The companions' panels describe these milestones, with the texts "Companions/Miner1" and so on.

void WireMilestones(MinerCompanion& miner) {
    // The companion is both the subscriber and the source of the event. The handlers capture it by
    // reference, which holds as long as they don't outlive it.
    miner.OnMilestone_1.Subscribe(&miner, [&miner] {
        miner.IncUnlockedSlotsCount();
        miner.UnlockBonusToolExperience();
    });
    miner.OnMilestone_2.Subscribe(&miner, [&miner] {
        miner.IncUnlockedSlotsCount();
        miner.UnlockBonusCoinsPerOre();
    });
    miner.OnMilestone_3.Subscribe(&miner, [&miner] {
        miner.IncUnlockedSlotsCount();
        miner.IncItemCountPerFinishedTimer(miner.Tuning().milestoneItemCount);
    });
    // The fourth milestone opens no slot, so the milestones add three slots in all. It raises the
    // coin bonus per level and unlocks the souls instead.
    miner.OnMilestone_4.Subscribe(&miner, [&miner] {
        miner.IncCoinBonusPercentagePerLevel(miner.Tuning().milestoneBonusPerLevel);
        miner.UnlockBonusSouls();
    });
}

// Works like the miner's, with other rewards. The first and the third milestone both add
// `milestoneItemCount`, so a tuning value of 2 comes to 4 more items per finished timer once both
// are reached.
void WireMilestones(HunterCompanion& hunter) {
    hunter.OnMilestone_1.Subscribe(&hunter, [&hunter] {
        hunter.IncUnlockedSlotsCount();
        hunter.IncItemCountPerFinishedTimer(hunter.Tuning().milestoneItemCount);
    });
    hunter.OnMilestone_2.Subscribe(&hunter, [&hunter] {
        hunter.IncUnlockedSlotsCount();
        hunter.IncDamageBonusPercentage(hunter.Tuning().milestoneBonusPerLevel);
    });
    hunter.OnMilestone_3.Subscribe(&hunter, [&hunter] {
        hunter.IncUnlockedSlotsCount();
        hunter.IncItemCountPerFinishedTimer(hunter.Tuning().milestoneItemCount);
    });
    // With a single reward and no argument to pass, the method itself can be the handler.
    hunter.OnMilestone_4.Subscribe(&hunter, &HunterCompanion::UnlockBonusSouls);
}

void AddControllers(Object& workshop) {
    AddSaving<PickaxeController>(workshop, "PickaxeController", "f49492f2-201e-461b-bc90-1b6cbc7e5b1e");
    AddSaving<HammerController>(workshop, "HammerController", "b22dd4a0-2e7a-431a-9c3d-1ac67a1cc08a");
    AddSaving<CauldronController>(workshop, "CauldronController", "02fcb08a-9a43-447b-906c-1b2539ff3561");
    AddSaving<CraftingController>(workshop, "CraftingController", "b1a64657-1646-4442-a0db-f7db3524eba3");
    AddSaving<AlchemyController>(workshop, "AlchemyController", "35d11a4a-cce9-4962-8e63-8d0acf85699f");
    AddSaving<EnergyController>(workshop, "EnergyController", "e9ef277f-ba19-46c8-a7c3-e1933b6eb570");
    // The milestones are wired as soon as the companion exists, before the pages are added. Wiring
    // one twice would grant its rewards twice.
    WireMilestones(AddSaving<MinerCompanion>(workshop, "MinerCompanion", "cab59bd4-48de-4314-93bc-120445b1af95"));
    WireMilestones(AddSaving<HunterCompanion>(workshop, "HunterCompanion", "7adcaea6-2225-42e7-a664-a8aa14f3ea0e"));
}

// Adds a button to the inventory page's header that opens another page. The name serves twice:
// "Tools" gives the object "ToolsButton" and the text key "Menu/Tools", so a new name needs a text
// under that key.
void AddInventoryButton(TabMenu& menu, MenuPage page, const std::string& name, Sprite icon) {
    const Kit::LabeledButton open =
        Kit::PriceButton(menu.Header(MenuPage::INVENTORY), name + "Button", icon, Kit::Tone::NEUTRAL);
    open.label->SetKey("Menu/" + name);
    open.button->Width(240);
    // The page is captured by value, since the parameter is gone by the time of a click. The
    // menu's reference stays good, as it refers to the `TabMenu` itself.
    open.button->onClick.Subscribe(&menu, [&menu, page] { menu.Show(page); });
}

void AddPages(TabMenu& menu) {
    menu.Page(MenuPage::CRAFTING).GetObject().Add<CraftingMenu>();
    menu.Page(MenuPage::TOOLS).GetObject().Add<ToolsMenu>();
    menu.Page(MenuPage::BUFFS).GetObject().Add<BuffMenu>();
    menu.Page(MenuPage::ALCHEMY).GetObject().Add<AlchemyMenu>();
    menu.Page(MenuPage::COMPANIONS).GetObject().Add<CompanionMenu>();
    menu.Page(MenuPage::ENERGY).GetObject().Add<EnergyMenu>();
    AddInventoryButton(menu, MenuPage::TOOLS, "Tools", "icons/menu/tools");
    AddInventoryButton(menu, MenuPage::BUFFS, "Buffs", "icons/menu/buffs");
}

}  // namespace

void SetUpWorkshop(Object& scene) {
    Object& workshop = scene.AddChild("Workshop");
    AddControllers(workshop);
    AddPages(*TabMenu::Instance());
    // The pickaxe's progress is shown in the world, not in the menu, so it gets a screen of its
    // own under the workshop.
    Kit::Screen(workshop, "MiningPanels", Theme::Order::WORLD_PANELS).GetObject().Add<PickaxeProgress>();
}

}  // namespace soulstride
