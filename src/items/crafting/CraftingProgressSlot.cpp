/*
 * Shows one job from its start until it is collected. `AddTo` builds the row and then hooks it to
 * the job, whose ticks move the bar and whose end enables the button and sends a notification.
 * Collecting lets go of the job, tells the menu, and plays an effect; the row is destroyed when
 * that effect completes.
 */
#include "items/crafting/CraftingProgressSlot.h"

#include <fmt/format.h>

#include "items/crafting/CraftingJobs.h"
#include "items/crafting/RecipeViews.h"
#include "progression/companions/MinerCompanion.h"
#include "ui/hud/CountdownText.h"
#include "ui/notices/NotificationController.h"

namespace soulstride {

CraftingProgressSlot& CraftingProgressSlot::AddTo(Widget& list, CraftingProcess& process) {
    Widget& row = Kit::Row(list, "Job").Row(10).Padding({16, 10, 10, 10}).Height(110);
    CraftingProgressSlot& slot = row.GetObject().Add<CraftingProgressSlot>(process);
    slot.Build(row);
    // Needs the texts and the button that `Build` has just made.
    slot.UpdateUI();
    // A row outlives its job, so the job can hold on to it.
    process.onTick = [&slot] { slot.UpdateTimerUI(); };
    process.onFinish = [&slot] { slot.OnProcessFinished(); };
    return slot;
}

void CraftingProgressSlot::Build(Widget& row) {
    Widget& facts = Kit::Down(row, 8).Gather(At::CENTER).Grow();
    BuildOutputs(Kit::Across(facts, 12, "Outputs"));
    Widget& progress = Kit::Across(facts, 8);
    _timeUI = Kit::Bar(progress, "Time", Kit::Fill::GOLD);
    _timeUI.bar->Grow();
    _hammerXpUI = &progress.Add<Text>("HammerXP", Theme::GAIN.Sized(22));

    const Kit::LabeledButton collect = Kit::TextButton(row, "Collect", "Crafting/Collect", Kit::Tone::GOLD);
    collect.label->SetStyle(Theme::ON_BUTTON.Sized(24));
    _collectButton = collect.button;
    _collectButton->Padding(8).Width(124);
    _collectButton->onClick.Subscribe(this, &CraftingProgressSlot::OnCollectButtonClick);
    _onCollectFeedbacks.onComplete.Subscribe(this, [this] { GetObject().Destroy(); });
}

void CraftingProgressSlot::BuildOutputs(Widget& parent) const {
    // Amounts of 0 stay visible in a duller colour. A forged piece has no entry among these
    // outputs, so it is added below by its level.
    for (const auto& [amount, item] : CraftingJobs::Outputs(*_process)) {
        AddItemAmount(parent, item->icon)
            .amount->SetText(fmt::format("{}x", amount))
            .SetColor(amount > 0 ? Theme::GOLD : Theme::LILAC);
    }
    if (_process->processType == ProcessType::EQUIPMENT) {
        AddItemAmount(parent, "icons/menu/equipment").amount->SetText("Lv. " + _process->level.ToString());
    }
}

void CraftingProgressSlot::UpdateUI() {
    // The menu still refreshes a collected row while its closing effect plays, and by then there
    // is no job to read.
    if (_process) {
        // `HammerXP` leaves out the miner's bonus, so it is applied here: 20 with a factor of 1.5
        // shows 30.
        const double xp = _process->HammerXP() * MinerCompanion::Instance()->BonusToolExperienceFactor();
        _hammerXpUI->SetText(fmt::format("+{} XP", xp));
        _collectButton->SetInteractable(_process->isDone);
        UpdateTimerUI();
    }
}

void CraftingProgressSlot::UpdateTimerUI() {
    _timeUI.label->SetText(CountdownText(TimeSpan::FromMinutes(_process->remainingTime)));
    // The bar shows the elapsed share: with 4 of 10 minutes left it stands at 1 - 0.4 = 0.6.
    _timeUI.bar->SetValue(_process->isDone ? 1 : 1 - _process->remainingTime / _process->initialTime);
}

void CraftingProgressSlot::OnProcessFinished() {
    // The job is already marked as done, so this enables the collect button.
    UpdateUI();
    const bool forged = _process->processType == ProcessType::EQUIPMENT;
    NotificationController::Instance()->NotifyCraftingComplete(
        Localize(forged ? "Notifications/EquipmentCrafted" : "Notifications/CraftingDone"));
}

void CraftingProgressSlot::OnCollectButtonClick() {
    if (_process && _process->isDone) {
        // The pointer is emptied before `Collect` removes the job, so neither a second click nor
        // the refresh raised below can reach it again.
        CraftingJobs::Collect(*std::exchange(_process, nullptr));
        onCollect.Raise();
        _onCollectFeedbacks.Play(GetObject());
    }
}

}  // namespace soulstride
