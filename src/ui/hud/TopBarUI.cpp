/*
 * Fills the HUD's top bar with the world, the coins and the souls, and the row below it with
 * buttons that open pages. `OnCreated` builds the widgets first and subscribes afterwards, because
 * the handlers write into them. Most events lead to `UpdateUI`, which reads everything anew from
 * the controllers; the level's progress, the coin effect and the skills button have handlers of
 * their own. The controllers it listens to must exist by then.
 */
#include "ui/hud/TopBarUI.h"

#include "combat/classes/ClassController.h"
#include "combat/classes/ClassDisplays.h"
#include "core/helpers/Extensions.h"
#include "core/save/SaveSystem.h"
#include "economy/properties/CpsProperty.h"
#include "economy/statistics/Statistics.h"
#include "economy/wallet/CurrencyController.h"
#include "items/inventory/Inventory.h"
#include "progression/features/FeatureManager.h"
#include "progression/hardmode/HardmodeController.h"
#include "progression/tree/GraphManager.h"
#include "run/worlds/LevelProgressController.h"
#include "run/worlds/WorldController.h"
#include "run/worlds/WorldManager.h"
#include "ui/hud/HudController.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

using Extensions::ToStringFormatted;

namespace {

std::string CurrentWorldName() {
    return WorldManager::GetLocalizedWorldName(WorldController::Instance()->GetCurrentWorld());
}

}  // namespace

// The HUD hands out empty places, so this component decides their layout; `Row(20)` sets the gap
// between the bar's groups.
void TopBarUI::OnCreated() {
    Widget& bar = HudController::Instance()->TopBar().Row(20);
    BuildWorld(bar);
    BuildCoins(bar);
    BuildSouls(bar);
    BuildButtons(HudController::Instance()->FeatureButtons());
    Listen();
    MakeWayForHardmode();
}

// The groups have widths of their own, so that a number that grows doesn't push its neighbours about.
void TopBarUI::BuildWorld(Widget& bar) {
    Widget& world = Kit::Down(bar, 2, "World").Width(270).Gather(At::LEFT);
    Widget& heading = Kit::Across(world).Height(34);
    _worldNameUI = &heading.Add<Text>("WorldName", Theme::HEADING.Sized(28)).Bind(CurrentWorldName);
    _worldNameUI->Grow();
    _worldLevelUI = &heading.Add<Text>("WorldLevel", Theme::VALUE.Sized(24));
    _levelProgressSlider = Kit::Bar(world, "LevelProgress", Kit::Fill::EXPERIENCE).bar;
    _levelProgressSlider->Height(26);
}

// The coins' total and the income per second stand above each other beside the icon. The icon is
// kept in a field because the effect for collected coins plays on it.
void TopBarUI::BuildCoins(Widget& bar) {
    Widget& coins = Kit::Across(bar, 10, "Coins").Width(210);
    _coinIcon = &Kit::Icon(coins, "icons/currency/coin", 52);
    Widget& texts = Kit::Down(coins, 0).Grow().Gather(At::LEFT);
    _coinsTotalUI = &texts.Add<Text>("CoinsTotal", Theme::VALUE.Sized(30));
    _coinsTotalUI->Height(36);
    _cpsUI = &texts.Add<Text>("Cps", Theme::NOTE);
    _cpsUI->Height(26);
}

void TopBarUI::BuildSouls(Widget& bar) {
    _soulStonesTotalUI = Kit::Amount(bar, "icons/currency/soul_stone", Theme::VALUE, 52);
    // The soul stones have no fixed width: they take what the other three groups, 270 + 210 + 290
    // = 770 wide, and the gaps leave over.
    _soulStonesTotalUI.group->Grow().GetObject().SetName("SoulStones");
    _soulStonesTotalUI.amount->SetColor(Theme::VIOLET).Unbroken().Grow();
    Widget& souls = Kit::Across(bar, 6, "Souls").Width(290);
    Kit::Icon(souls, "icons/currency/soul", 52);
    _soulCountUI = Kit::Bar(souls, "SoulCount", Kit::Fill::SOUL);
    _soulCountUI.bar->Grow();
}

// The order of the calls is the order in the row. The page buttons start hidden until their
// feature is unlocked; the class button isn't hidden here, and `TopBarClassUI` receives it.
void TopBarUI::BuildButtons(Widget& row) {
    _energyGeneratorButton = &AddPageButton(row, "EnergyButton", "icons/menu/energy", MenuPage::ENERGY);
    _alchemyButton = &AddPageButton(row, "AlchemyButton", "icons/menu/alchemy", MenuPage::ALCHEMY);
    _craftingMenuButton = &AddPageButton(row, "CraftingButton", "icons/menu/crafting", MenuPage::CRAFTING);
    _companionMenuButton = &AddPageButton(row, "CompanionsButton", "icons/menu/companions", MenuPage::COMPANIONS);
    _classButton = &Kit::PlainButton(row, "ClassButton");
    _classButton->onClick.Subscribe(this, [] { ClassController::Instance()->SetNextClass(); });
    GetObject().Add<TopBarClassUI>(*_classButton);
    _skillMenuButton = &AddPageButton(row, "SkillsButton", "icons/menu/skills", MenuPage::SKILLS);
}

// Captures the page by value for the later click. The button starts hidden, so every caller needs
// some other place that shows it: `UpdateButtons`, or the handler for the skills.
Button& TopBarUI::AddPageButton(Widget& row, std::string name, Sprite icon, MenuPage page) {
    Button& button = *Kit::IconButton(row, std::move(name), icon).button;
    button.onClick.Subscribe(this, [page] { TabMenu::Instance()->Show(page); });
    button.SetVisible(false);
    return button;
}

void TopBarUI::Listen() {
    CurrencyController& wallet = *CurrencyController::Instance();
    // The loop takes the events without an argument, which share one type. `onWorldChanged` passes
    // the world along, so it has to be subscribed separately below.
    for (Event<>* change :
         {&WorldController::Instance()->onWorldLevelChanged, &CpsProperty::Instance()->onModifiedValueUpdated,
          &wallet.onCoinsChanged, &wallet.onSoulsChanged, &wallet.onSoulStonesChanged}) {
        change->Subscribe(this, &TopBarUI::UpdateUI);
    }
    WorldController::Instance()->onWorldChanged.Subscribe(this, &TopBarUI::UpdateUI);
    // Plays the effect only; the number itself follows from `onCoinsChanged`.
    wallet.onCoinsCollected.Subscribe(this, [this] { _coinFeedback.Play(_coinIcon->GetObject()); });
    LevelProgressController::Instance()->onLevelProgress.Subscribe(
        this, [this](const LevelProgressArgs& args) { _levelProgressSlider->MoveTo(args.levelProgressRatio); });
    // Reacts to a node that unlocks a class becoming active. With several such nodes, one of them
    // going inactive must not take the button away, so that case is ignored.
    GraphManager::Instance()->Watch<NodeEffect_UnlockPlayerClass>(this, [this](const auto&, bool active) {
        if (active) {
            _skillMenuButton->SetVisible(true);
        }
    });
}

/// Hard mode's bar appears in the same place. A lost run announces no end; the change of world after it does.
void TopBarUI::MakeWayForHardmode() {
    HardmodeController::Instance()->OnStart.Subscribe(this, &TopBarUI::Hide);
    HardmodeController::Instance()->OnEnd.Subscribe(this, &TopBarUI::Show);
    WorldController::Instance()->onWorldChanged.Subscribe(this, &TopBarUI::Show);
    SaveSystem::Instance()->onDataProcessed.Subscribe(this, &TopBarUI::Show);
}

// Refreshes the whole bar whichever event came, so a handler doesn't need to know what changed. It
// must stay free of calls that raise those events, or it would call itself again.
void TopBarUI::UpdateUI() {
    UpdateWorld();
    _coinsTotalUI->SetText(ToStringFormatted(CurrencyController::Instance()->Coins()));
    _cpsUI->SetText(ToStringFormatted(CpsProperty::Instance()->Cps()) + "/s");
    UpdateSouls();
    UpdateButtons();
}

void TopBarUI::UpdateWorld() {
    const WorldController& worlds = *WorldController::Instance();
    // The Death Realm shows no level, so the number and the progress bar disappear there and
    // return with the next world.
    const bool hasLevels = worlds.GetCurrentWorld() != WorldName::DEATH_REALM;
    _worldNameUI->Bind(CurrentWorldName);
    _worldLevelUI->SetText("Lv. " + ToStringFormatted(worlds.GetCurrentWorldLevel())).SetVisible(hasLevels);
    _levelProgressSlider->SetVisible(hasLevels);
}

// Shows the progress towards the next soul stone. The souls that `SumSouls` gives for the stones
// in stock and those of the lifetime are taken off the lifetime's souls: with 130 souls, 100 of
// them accounted for and 50 needed, the label reads "30 / 50" and the bar stands at 0.6.
void TopBarUI::UpdateSouls() {
    const CurrencyController& wallet = *CurrencyController::Instance();
    const Statistics::StatisticData& lifetime = Statistics::Instance()->Lifetime();
    const LargeNumber stock = wallet.GetSoulStoneStock();
    // The lower limit of 0 keeps the label and the bar from going negative when the sum exceeds
    // the souls gathered.
    const LargeNumber gathered = LargeNumber::Max(0, lifetime.souls - wallet.SumSouls(stock + lifetime.soulStones));
    const LargeNumber needed = wallet.SoulsNeededForNextSoulStone();
    // Shows the stones owned, then those in stock: "12 (+3)".
    _soulStonesTotalUI.amount->SetText(ToStringFormatted(wallet.SoulStones()) + " (+" + ToStringFormatted(stock) + ")");
    _soulCountUI.label->SetText(ToStringFormatted(gathered) + " / " + ToStringFormatted(needed));
    _soulCountUI.bar->SetValue((gathered / needed).ToFloat());
}

// Runs as part of `UpdateUI`, so a new item or feature shows its button at the next event that
// refreshes the bar. The skills button is left out, as its node's handler looks after it.
void TopBarUI::UpdateButtons() {
    _craftingMenuButton->SetVisible(Inventory::Instance()->HasItem(ItemName::Hammer, 1));
    _alchemyButton->SetVisible(Inventory::Instance()->HasItem(ItemName::Cauldron, 1));
    _companionMenuButton->SetVisible(FeatureManager::Instance()->IsCompanionHunterUnlocked());
    _energyGeneratorButton->SetVisible(FeatureManager::Instance()->IsEnergyGeneratorUnlocked());
}

void TopBarUI::Show() {
    // A change of world or processed save data can also come during hard mode, when the other
    // panel occupies this place.
    if (!HardmodeController::Instance()->IsHardmode()) {
        HudController::Instance()->TopBar().SetVisible(true);
    }
}

void TopBarUI::Hide() {
    // Switches off the panel alone. The feature buttons beside it stay, and the HUD's own sliding
    // state isn't touched.
    HudController::Instance()->TopBar().SetVisible(false);
}

}  // namespace soulstride
