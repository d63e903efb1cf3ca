/*
 * Builds the page of quests whose reward is still unclaimed, with one row for each. UpdateUI
 * empties the container and makes the rows anew from the QuestManager's list. A row reads its
 * quest just once, on creation, so later progress shows after the next rebuild. A claim runs from
 * the row's button through the RewardController and back to QuestMenu::UpdateUI, which also
 * refreshes the badge on the tab.
 */
#include "progression/quests/QuestMenu.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/helpers/Helper.h"
#include "items/equipment/RarityIndicator.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemSO.h"
#include "progression/quests/QuestController.h"
#include "ui/kit/Kit.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

namespace {

// A quest that is neither of the two classes gets the item icon, so a new quest class shows that
// one until it has a case here.
const char* IconOf(const AbstractQuest& quest) {
    if (dynamic_cast<const KillQuest*>(&quest)) {
        return "icons/stats/kills";
    }
    return dynamic_cast<const LevelQuest*>(&quest) ? "icons/stats/level" : "icons/items/any";
}

}  // namespace

void QuestMenuSlot::OnCreated() {
    Image& row = *GetObject().Get<Image>();
    row.Height(116);
    row.sprite = _quest->IsGoldQuest ? "ui/kit/row_highlight" : "ui/kit/row";
    Kit::DiscIcon(row, IconOf(*_quest));

    Widget& task = Kit::Down(row, 6).Gather(At::LEFT).Grow();
    Kit::Label(task, Theme::LABEL.Colored(_quest->IsGoldQuest ? Theme::GOLD : Theme::CREAM), _quest->Describe())
        .Height(50);
    // The add that finishes a quest may carry it past its goal: 100/50 would read as a fault.
    const auto [counted, target] = _quest->GetProgress();
    const int current = std::min(counted, target);
    const Kit::LabeledBar progress =
        Kit::Bar(task, "Progress", _quest->IsComplete ? Kit::Fill::EXPERIENCE : Kit::Fill::GOLD);
    // The casts come before the division, since whole numbers would give 0 for every unfinished
    // quest. 30 of 50 fills the bar to 0.6, and a target of 0 is divided by 1 instead.
    progress.bar->SetValue(static_cast<float>(current) / static_cast<float>(std::max(target, 1)));
    progress.label->SetText(fmt::format("{}/{}", current, target));

    UpdateRewardDescription(row, _quest->Reward);
    Button& claim = *Kit::TextButton(row, "Claim", "Quests/Claim", Kit::Tone::BUY).button;
    claim.Width(180);
    // Fixed when the row is made: a quest that finishes later gets a live button at the next
    // rebuild.
    claim.SetInteractable(_quest->IsComplete && !_quest->ClaimedReward);
    claim.onClick.Subscribe(this, &QuestMenuSlot::OnClaimRewardButtonClick);
}

// The equipment and item parts are independent, so a reward that has both shows both side by side.
void QuestMenuSlot::UpdateRewardDescription(Widget& row, const QuestReward& reward) {
    Widget& shown = Kit::Across(row, 10, "Reward").Width(270);
    if (reward.equipment) {
        RarityIndicator& socket = shown.Add<RarityIndicator>("Rarity");
        socket.UpdateUI(reward.rarity);
        Kit::Icon(socket.Size(76, 76), "icons/menu/equipment", 54);
        Widget& texts = Kit::Down(shown, 0).Gather(At::LEFT).Grow();
        const TextStyle style = Theme::BODY.Colored(RarityIndicator::TextColor(reward.rarity));
        Kit::Label(texts, style, Helper::GetLocalizedRarityName(reward.rarity));
        // Rarities count from 0 but stars from 1, so the lowest rarity shows 1.
        Kit::Amount(texts, "icons/ui/star", Theme::NOTE, 28)
            .amount->SetText(std::to_string(static_cast<int>(reward.rarity) + 1));
    }
    // The name is looked up only if the reward has an item. If the lookup gives null, the item
    // part is left out.
    if (const ItemSO* item = reward.item ? Inventory::GetItemSO(reward.itemName) : nullptr) {
        Kit::DiscIcon(shown, item->icon);
        Widget& texts = Kit::Down(shown, 0).Gather(At::LEFT).Grow();
        Kit::Label(texts, Theme::BODY, item->LocalizedName());
        Kit::Label(texts, Theme::VALUE.Sized(24), fmt::format("{}x", reward.amount));
    }
}

void QuestMenuSlot::OnClaimRewardButtonClick() {
    // The name must match the one given to the button in OnCreated, since the child is found by
    // it.
    PlayEffect("reward", *GetObject().Child("Claim"));
    RewardController::Instance()->HandleRewards(_quest);
    // Comes last because it clears the container that holds this row.
    QuestMenu::Instance()->UpdateUI();
}

void QuestMenu::UpdateUI() {
    _slotContainer->Clear();
    const auto quests = QuestManager::Instance()->GetNotClaimedQuests();
    for (const auto& quest : quests) {
        CreateQuestSlot(quest);
    }
    _emptyNote->SetVisible(quests.empty());
    UpdateBadge();
}

void QuestMenu::OnCreated() {
    Widget& page = *GetObject().Get<Widget>();
    _slotContainer = &Kit::List(page, "Container");
    _emptyNote = &Kit::Down(page, 16, "NoQuests").Place(At::CENTER).Width(640);
    Kit::Icon(*_emptyNote, "icons/menu/quests", 128);
    Kit::Caption(*_emptyNote, "Quests/None", Theme::NOTE.Sized(28)).Align(At::CENTER);
    _badge = &Kit::Icon(TabMenu::Instance()->Tab(MenuPage::QUESTS), "ui/kit/badge", 28).Place(At::TOP_RIGHT, {2, -2});
    // Checks the badge again when a page is shown, so that it needn't wait for the next UpdateUI.
    TabMenu::Instance()->onPageShown.Subscribe(this, &QuestMenu::UpdateBadge);
}

void QuestMenu::CreateQuestSlot(std::shared_ptr<AbstractQuest> quest) {
    // Counts the rows already there, so names start at Quest1.
    const std::string name = fmt::format("Quest{}", _slotContainer->GetObject().Children().size() + 1);
    Kit::Row(*_slotContainer, name).GetObject().Add<QuestMenuSlot>(std::move(quest));
}

void QuestMenu::UpdateBadge() {
    // The list holds unclaimed quests only, so a complete one among them means a waiting reward.
    _badge->SetVisible(
        std::ranges::any_of(QuestManager::Instance()->GetNotClaimedQuests(), &AbstractQuest::IsComplete));
}

}  // namespace soulstride
