/*
 * Turns a decision of the bot into a chain of named touches in the menus. OpenTab and OpenPage get
 * to the right screen first, and an errand ends there if they fail; after that, many presses may
 * miss without stopping it. What is worth pressing comes from BotJudgement, from the inventory or
 * simply from the names on the screen. Since the game runs on while the finger works, BuyNodes and
 * the alchemy upgrades ask for the next purchase anew instead of planning ahead.
 */
#include "support/BotErrands.h"

#include <fmt/format.h>

#include "combat/classes/ClassController.h"
#include "economy/energy/EnergyController.h"
#include "economy/properties/AbstractBulkProperty.h"
#include "economy/properties/PropertyLook.h"
#include "engine/data/Enums.h"
#include "items/alchemy/AlchemyUpgradeSO.h"
#include "items/inventory/Inventory.h"
#include "progression/tree/WorldTreeNode.h"
#include "run/worlds/WorldManager.h"
#include "support/BotFinger.h"
#include "support/BotJudgement.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

namespace {

/// The most times that one kind of button is pressed on one visit.
constexpr int MOST_PRESSES = 6;
// Ends BuyNodes even if its purchases don't go through and NodeToBuy keeps naming the same node.
constexpr int MOST_NODES = 100;
/// Below this many iron ingots, they are kept for repairs.
constexpr int IRON_TO_SPARE = 12;

std::string SlotOf(WorldName world) {
    return WorldManager::GetQualifiedWorldName(world) + "Slot";
}

}  // namespace

void BotErrands::BuyProperties() {
    if (!OpenTab("HeroTab")) {
        return;
    }
    for (const AbstractBulkProperty* property : AbstractBulkProperty::All()) {
        // The result is ignored: a property that can't be bought now must not keep the later ones
        // from their turn.
        _finger.Press(fmt::format("{}/Buy", LookOf(property->PropertyType()).name));
    }
    _finger.SwitchOnEach("AutoBuy");
}

void BotErrands::ClaimQuest() {
    if (OpenTab("QuestsTab")) {
        _finger.PressEach("Claim", 1);  // Its reward may open a dialog.
    }
}

void BotErrands::Repair() {
    if (OpenTab("EquipmentTab") && _finger.Press("RepairButton")) {
        _finger.PressEach("Repair", MOST_PRESSES);
    }
}

void BotErrands::BuyNodes() {
    if (!OpenTab("WorldTreeTab")) {
        return;
    }
    for (int left = MOST_NODES; left > 0; --left) {
        // Asked anew each round, since a purchase changes both the wallet and the nodes on sale.
        const WorldTreeNode* node = BotJudgement::NodeToBuy();
        // The details of the node before may cover this one; opening the tab anew puts them away.
        if (!node || !(_finger.Press(node->GUID()) ||
                       (OpenTab("HeroTab") && OpenTab("WorldTreeTab") && _finger.Press(node->GUID())))) {
            return;
        }
        _finger.Press("BuyNode");
    }
}

void BotErrands::Ascend() {
    // Each touch needs the one before it to land, so a missing button ends the chain before the
    // confirmation.
    if (OpenTab("WorldTreeTab") && _finger.Press("AscensionButton") && _finger.Press("AscendButton")) {
        _finger.Press("ConfirmAscension");
    }
}

void BotErrands::Travel(WorldName world) {
    if (OpenTab("WorldsTab")) {
        _finger.Press(SlotOf(world) + "/SelectWorld");
    }
}

void BotErrands::StartHardmode(WorldName world) {
    if (OpenTab("WorldsTab")) {
        _finger.Press(SlotOf(world) + "/StartHardmode");
    }
}

void BotErrands::DoRounds() {
    LearnSkills();
    TendCompanions();
    UpgradeGenerators();
    ActivateBuffs();
    DoAlchemy();
    Craft();  // Last, since a forged piece opens a dialog.
}

bool BotErrands::OpenTab(const std::string& tab) {
    return (TabMenu::Instance()->IsActive() || _finger.Press("MenuButton")) && _finger.Press(tab);
}

// Closes an open menu before reaching for the top bar. The menu's state is checked after the
// press, since touching the button alone doesn't prove that a page opened.
bool BotErrands::OpenPage(const std::string& button) {
    if (TabMenu::Instance()->IsActive()) {
        _finger.Press("CloseMenu");
    }
    return _finger.Press(button) && TabMenu::Instance()->IsActive();
}

void BotErrands::Craft() {
    if (!OpenPage("CraftingButton")) {
        return;
    }
    _finger.Press("Recycle");
    _finger.Press("Smelt");
    _finger.Press("Brew");
    if (Inventory::Instance()->HasItem(ItemName::IronIngot, IRON_TO_SPARE)) {
        _finger.Press("Forge");
    }
    _finger.PressEach("Collect", MOST_PRESSES);
}

void BotErrands::TendCompanions() {
    if (!OpenPage("CompanionsButton")) {
        return;
    }
    _finger.PressEach("Collect", 2);
    _finger.PressEach("LevelUp", 2);
}

void BotErrands::UpgradeGenerators() {
    if (!OpenPage("EnergyButton")) {
        return;
    }
    // The last tier costs soul stones, which the tree needs first.
    const int tiers = EnergyController::GENERATOR_COUNT - (BotJudgement::NodesLeft() > 0 ? 1 : 0);
    // Tiers count from 1, so with one left out the loop ends just before the last generator.
    for (int tier = 1; tier <= tiers; ++tier) {
        _finger.Press(fmt::format("Generator{}/Upgrade", tier));
    }
}

void BotErrands::ActivateBuffs() {
    // Judged before any menu is opened, so with nothing to activate the trip costs no touch.
    const std::vector<std::string> buffs = BotJudgement::BuffsToActivate();
    if (buffs.empty() || !OpenTab("InventoryTab") || !_finger.Press("BuffsButton")) {
        return;
    }
    for (const std::string& buff : buffs) {
        _finger.Press(buff + "/Activate");
    }
}

void BotErrands::DoAlchemy() {
    if (!OpenPage("AlchemyButton") || !_finger.Press("TableTab")) {
        return;
    }
    bool isPicked = false;
    // Walks a copy, because the presses below let the game run and its inventory may change
    // meanwhile.
    for (const auto& [item, count] : std::vector(Inventory::Instance()->Items())) {
        if (item->itemSubType != ItemSubType::NonMetal) {
            continue;
        }
        const std::string row = fmt::format("Offers/{}/", EnumName(item->itemName));
        // Whole tens, at most MOST_PRESSES of them: a surplus of 37 gives three touches of "+10",
        // one of 200 gives six, and one of 9 none.
        for (int tens = std::min(BotJudgement::SurplusForAlchemy(*item) / 10, MOST_PRESSES); tens > 0; --tens) {
            // The press stands first, so that an earlier success doesn't short-circuit it away.
            isPicked = _finger.Press(row + "+10") || isPicked;
        }
    }
    if (isPicked) {
        _finger.Press("Convert");
    }
    if (BotJudgement::AlchemyUpgradeToBuy() && _finger.Press("UpgradesTab")) {
        for (int left = MOST_PRESSES; left > 0; --left) {
            // Looked up again after each purchase, which may change prices, counts and the points
            // left.
            const AlchemyUpgradeSO* upgrade = BotJudgement::AlchemyUpgradeToBuy();
            if (!upgrade || !_finger.Press(fmt::format("{}/Purchase", EnumName(upgrade->upgrade)))) {
                break;
            }
        }
    }
}

void BotErrands::LearnSkills() {
    if (ClassController::Instance()->CurrentClass().Type() == ClassType::NONE) {
        _finger.Press("ClassButton");
    }
    if (OpenPage("SkillsButton")) {
        _finger.PressEach("LevelUp", MOST_PRESSES);
        _finger.SwitchOnEach("Auto");
    }
}

}  // namespace soulstride
