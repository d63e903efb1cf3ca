/*
 * Builds the crafting page once, then keeps it current by reading the inventory, jobs, hammer and
 * boost afresh on every refresh. A start button passes its job type to `CraftingJobs`, and a job
 * that comes back gets a row in the list. Loading the processes rebuilds the rows whether or not
 * the page is shown, while inventory and timer events refresh it only while it runs. A finished
 * advert merely sets a flag, which the next `Tick` turns into the boost.
 */
#include "items/crafting/CraftingMenu.h"

#include <fmt/format.h>

#include "core/ads/AdLoader.h"
#include "core/time/TimerController.h"
#include "items/crafting/CraftingController.h"
#include "items/crafting/CraftingJobs.h"
#include "items/crafting/CraftingProgressSlot.h"
#include "items/crafting/Recipes.h"
#include "items/inventory/Inventory.h"
#include "items/tools/HammerController.h"
#include "ui/hud/DisplayRemainingTime.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

namespace {

constexpr float JOB_LIST_WIDTH = 470;

// The general format drops trailing zeros: 5 minutes read "5 Min", and 2.5 read "2.5 Min".
void AddDuration(Widget& parent, const CraftingRecipeSO& recipe) {
    Kit::Amount(parent, "icons/ui/clock", Theme::NOTE.Sized(22), 24)
        .amount->SetText(fmt::format("{:g} Min", recipe.time));
}

}  // namespace

void CraftingMenu::OnCreated() {
    Widget& body = Kit::Across(*GetObject().Get<Widget>(), 6, "Crafting").Grow();
    BuildOffers(Kit::List(body, "Offers", 8));
    BuildJobList(body);
    Widget& header = TabMenu::Instance()->Header(MenuPage::CRAFTING);
    _hammerLevelUI = Kit::Amount(header, "icons/items/hammer").amount;
    BuildBoostButton(header);

    // The subscriptions come last because their handlers use the list, texts and buttons that are
    // built above.
    CraftingController::Instance()->onProcessesLoaded.Subscribe(this, &CraftingMenu::OnDataLoaded);
    Inventory::Instance()->onItemAdded.Subscribe(this, &CraftingMenu::UpdateIfShown);
    TimerController::Instance()->onFinish.Subscribe(this, &CraftingMenu::UpdateIfShown);
}

void CraftingMenu::BuildOffers(Widget& list) {
    Widget& metals =
        AddOffer(list, ProcessType::ORE_TO_INGOTS, "Smelt", "icons/menu/furnace").body.Add("Metals").Grid(3, 6);
    for (const CraftingRecipeSO* recipe : Recipes::Ingots()) {
        // The slot is named after the item of the first input, which exists because a recipe
        // without inputs is rejected when its record is read. With `false`, the output shows the
        // plain number of batches.
        _recipeSlots.emplace_back(Kit::Down(metals, 2, std::string(EnumName(recipe->input.front().item->itemName))),
                                  *recipe, false);
    }

    const Offer forge = AddOffer(list, ProcessType::EQUIPMENT, "Forge", "icons/menu/equipment");
    // `remarks` is the title line itself, so the level appears after the caption. `UpdateUI` fills
    // it in.
    _levelUI = &forge.remarks.Add<Text>("ForgeLevel", Theme::VALUE.Sized(22));
    AddDuration(forge.remarks, Recipes::Equipment());
    _recipeUIs.emplace_back(forge.body, Recipes::Equipment());

    const Offer recycle = AddOffer(list, ProcessType::RECYCLING, "Recycle", "icons/menu/recycle");
    // Here `true` matters, since one recycled batch gives a different amount for each output line.
    _recipeSlots.emplace_back(Kit::Across(recycle.body, 8), Recipes::Recycling(), true);

    const Offer brew = AddOffer(list, ProcessType::FOREST_ORB, "Brew", "icons/items/forest_orb");
    AddDuration(brew.remarks, Recipes::ForestOrb());
    _recipeUIs.emplace_back(brew.body, Recipes::ForestOrb());
}

// Each job type gets one offer: `_startButtons` holds a single button per type, and a second offer
// would replace the first one there, whose button would then no longer be refreshed.
CraftingMenu::Offer CraftingMenu::AddOffer(Widget& list, ProcessType type, const std::string& name, Sprite icon) {
    Widget& card = Kit::Card(list, name + "Offer").Row(8).Padding({16, 14, 12, 14}).Grow();
    Widget& body = Kit::Down(card, 8).Gather(At::CENTER).Grow();
    Widget& title = Kit::Across(body, 10);
    Kit::Icon(title, icon, 42);
    Kit::Caption(title, "Crafting/" + name + "Title", Theme::LABEL.Sized(26)).Grow();

    const Kit::LabeledButton start = Kit::TextButton(card, name, "Crafting/" + name, Kit::Tone::BUY);
    start.label->SetStyle(Theme::ON_BUTTON.Sized(24));
    start.button->Padding(8).Width(146);
    // `type` is captured by value because the click comes long after this call has returned.
    start.button->onClick.Subscribe(this, [this, type] { Start(type); });
    _startButtons[type] = start.button;
    return {title, body};
}

// The list and the notice share one well. `AddRow` fills the list, and `UpdateUI` shows the notice
// only while there are no processes.
void CraftingMenu::BuildJobList(Widget& parent) {
    Widget& well = Kit::Inset(parent, "Jobs").Column().Padding({8, 8, 2, 8}).Width(JOB_LIST_WIDTH);
    _slotContainer = &Kit::List(well, "JobList", 6);
    _noJobsUI = &Kit::Down(well, 16, "NoJobs").Gather(At::CENTER).Fill(40);
    Kit::DiscIcon(*_noJobsUI, "icons/menu/crafting", 130);
    Kit::Caption(*_noJobsUI, "Crafting/NoJobs", Theme::NOTE.Sized(24)).Align(At::CENTER);
}

void CraftingMenu::BuildBoostButton(Widget& header) {
    Button& button = Kit::PlainButton(header, "CraftingBoost", Kit::Tone::MAGIC);
    button.Row(10).Padding(16, 8).Size(270, Theme::TOUCH);
    Kit::Icon(button, "icons/ui/advert", 52);
    Widget& lines = Kit::Down(button, 0).Gather(At::CENTER).Grow();
    Kit::Caption(lines, "Crafting/Boost", Theme::ON_BUTTON.Sized(24)).Align(At::CENTER);
    Text& remaining = Kit::Label(lines, Theme::ON_BAR).Align(At::CENTER);
    remaining.GetObject().Add<DisplayRemainingTime>(TimerType::CRAFTING_SPEED_BOOST);

    _adLoaderCraftingSpeed = &button.GetObject().Add<AdLoader>(AdPlacement::CRAFTING_BOOST, button);
    // `UpdateUI` decides about this button itself, since it also has to take into account whether
    // a boost is already running.
    _adLoaderCraftingSpeed->DisableAutoButtonInteractibility();
    _adLoaderCraftingSpeed->onAdComplete.Subscribe(this, &CraftingMenu::OnAdFinishedCraftingSpeedBoost);
}

void CraftingMenu::Tick() {
    // The advertising service may report from outside the frame, so the reward waits for it.
    if (std::exchange(_adFinishedCraftSpeedBoost, false)) {
        // The flag was cleared as it was read, so the next tick doesn't grant the boost again.
        // Activating comes before `UpdateUI`, which asks whether a boost is active.
        CraftingController::Instance()->ActivateSpeedBoost();
        PlayEffect("reward", _adLoaderCraftingSpeed->GetObject());
        UpdateUI();
    }
}

void CraftingMenu::UpdateUI() {
    for (const RecipeSlot& slot : _recipeSlots) {
        slot.UpdateUI();
    }
    for (const EquipmentRecipeUI& recipe : _recipeUIs) {
        recipe.UpdateUI();
    }
    for (const auto& [type, button] : _startButtons) {
        button->SetInteractable(CraftingJobs::CanStart(type));
    }
    // This can include a row whose job has been collected and whose closing effect still plays;
    // such a row ignores the call.
    for (CraftingProgressSlot* row : _slotContainer->GetObject().GetAllInChildren<CraftingProgressSlot>()) {
        row->UpdateUI();
    }
    _levelUI->SetText("Lv. " + CraftingJobs::CraftableEquipmentLevel().ToString());
    _hammerLevelUI->SetText(fmt::format("Lv. {}", HammerController::Instance()->Level()));
    // Goes by the processes and not by the rows, so the notice can appear while the last collected
    // row is still playing its effect.
    _noJobsUI->SetVisible(CraftingController::Instance()->Processes().empty());
    _adLoaderCraftingSpeed->TryUpdateButtonInteractibilty(!CraftingController::Instance()->IsBoostActive());
}

void CraftingMenu::UpdateIfShown() {
    if (IsRunning()) {
        UpdateUI();
    }
}

// Without enough inputs no job comes back and no row is added, but the page is refreshed all the
// same. The creation effect belongs to new jobs only; rows restored by `OnDataLoaded` appear
// without it.
void CraftingMenu::Start(ProcessType type) {
    if (CraftingProcess* process = CraftingJobs::Start(type)) {
        AddRow(*process).PlayOnCreateFeedbacks();
    }
    UpdateUI();
}

// The row keeps the address of `process` and sets its callbacks, so this must be the stored job
// and not a copy. Collecting it changes what the page shows beyond the row, hence the full
// refresh.
CraftingProgressSlot& CraftingMenu::AddRow(CraftingProcess& process) {
    CraftingProgressSlot& row = CraftingProgressSlot::AddTo(*_slotContainer, process);
    row.onCollect.Subscribe(this, &CraftingMenu::UpdateUI);
    return row;
}

void CraftingMenu::OnDataLoaded() {
    // Without this, a second load would list the jobs again below the old rows.
    _slotContainer->Clear();
    for (CraftingProcess& process : CraftingController::Instance()->Processes()) {
        AddRow(process);
    }
}

}  // namespace soulstride
