/*
 * Shows one companion's panel and passes its two buttons on to BaseCompanion. OnCreated builds the
 * widgets and keeps pointers to them, and the Update methods write the companion's state into
 * them. While the panel is enabled, timer, inventory and wallet events drive those updates;
 * OnDisabled ends these subscriptions. The panel keeps no copy of the level or the stacks, but
 * asks the companion each time.
 */
#include "progression/companions/CompanionSlot.h"

#include <fmt/format.h>

#include "core/helpers/Extensions.h"
#include "core/time/TimerController.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/effects/Effect.h"
#include "engine/graphics/Animator.h"
#include "engine/text/NumberFormat.h"
#include "items/crafting/RecipeViews.h"
#include "items/inventory/Inventory.h"
#include "progression/companions/BaseCompanion.h"
#include "ui/hud/CountdownText.h"

namespace soulstride {

namespace {

constexpr float BUTTON_WIDTH = 164;

// The name serves twice, for the widget and for its text's key, so a new button needs a text under
// "Companions/".
Button& AddButton(Widget& row, const std::string& name, Kit::Tone tone) {
    const Kit::LabeledButton button = Kit::TextButton(row, name, "Companions/" + name, tone);
    button.label->SetStyle(Theme::ON_BUTTON.Sized(24));
    button.button->Width(BUTTON_WIDTH);
    return *button.button;
}

}  // namespace

// The icon, the lock and the count are created inside _background, which therefore has to be
// initialised before them.
NPC_ItemSlot::NPC_ItemSlot(Widget& parent)
    : _background(Kit::Inset(parent, "Stack")),
      _icon(Kit::Icon(_background, {}, 58)),
      _lock(Kit::Icon(_background, "icons/ui/lock", 34)),
      _countUI(Kit::Label(_background, Theme::ON_BAR.Sized(24))) {
    _background.Padding(6).Size(78, 78);
    _countUI.Place(At::BOTTOM_RIGHT, {-6, -2});
}

// A null stack means an empty slot. A locked slot shows no item even if a stack is passed, only
// the lock at half opacity.
void NPC_ItemSlot::Show(bool unlocked, const ItemQuantityData* stack) const {
    const ItemSO* item = unlocked && stack ? Inventory::GetItemSO(stack->item) : nullptr;
    _background.GetObject().alpha = unlocked ? 1 : 0.5f;
    _lock.SetVisible(!unlocked);
    _icon.sprite = item ? item->icon : Sprite();
    _countUI.SetText(item ? std::to_string(stack->quantity) : "");
}

// Fills the pointers that UpdateUI uses unchecked, so it must run before OnEnabled.
void CompanionSlot::OnCreated() {
    Widget& card = *GetObject().Get<Widget>();
    BuildPortrait(Kit::Across(card, 14, "Portrait").Height(150));
    BuildStacks(Kit::Across(card, 5, "Stacks"));
    BuildMilestones(Kit::Inset(card, "Milestones").Column().Padding(10, 4).Grow());
    BuildLevelUp(Kit::Across(card, 8, "Price"));
}

void CompanionSlot::BuildPortrait(Widget& row) {
    _figure = &Kit::Inset(row, "Stage").Padding(14).Width(161).Add<FigureView>("Figure", _look.figure);
    Widget& facts = Kit::Down(row, 4).Gather(At::CENTER).Grow();
    Kit::Caption(facts, "Companions/" + _look.name, Theme::HEADING);
    _levelUI = Kit::Bar(facts, "Level", Kit::Fill::EXPERIENCE);

    const Kit::IconAmount bonus = Kit::Amount(facts, _look.bonusIcon, Theme::GAIN, 30);
    _bonusUI = bonus.amount;
    Kit::Caption(*bonus.group, "Companions/" + _look.name + "Bonus", Theme::NOTE).Grow();
    Widget& rate = Kit::Across(facts);
    _itemRateUI = Kit::Amount(rate, "icons/menu/inventory", Theme::NOTE, 30).amount;
    Kit::Spacer(rate);
    _timerUI = Kit::Amount(rate, "icons/ui/hourglass", Theme::VALUE.Sized(22), 28).amount;
    _timerUI->GetObject().SetName("Timer");
}

void CompanionSlot::BuildStacks(Widget& row) {
    // Builds every slot that can ever be unlocked; UpdateStacks decides later which of them appear
    // locked.
    for (int i = 0; i < BaseCompanion::MAX_SLOTS; ++i) {
        _slots.emplace_back(row);
    }
    Kit::Spacer(row);
    _collectButton = &AddButton(row, "Collect", Kit::Tone::GOLD);
    _collectButton->onClick.Subscribe(this, &CompanionSlot::OnCollectButtonClick);
}

// Adds the lines in the order of MILESTONE_LEVELS. UpdateLevel relies on that, as it matches line
// and level by index.
void CompanionSlot::BuildMilestones(Widget& list) {
    for (const int level : BaseCompanion::MILESTONE_LEVELS) {
        Widget& line = Kit::Across(list, 8, "Milestone").Grow();
        // The full star is a child of the empty one. Hiding it leaves the empty star visible, so
        // one switch is enough for both looks.
        Widget& marker = Kit::Icon(Kit::Icon(line, "icons/ui/star_empty", 30), "icons/ui/star", 30);
        Kit::Label(line, Theme::VALUE.Sized(22), std::to_string(level)).Width(30);
        Text& description = Kit::Label(line, Theme::NOTE.Sized(22));
        description.Grow();
        // The key is made when the lambda is created, before the line joins _milestones: the first
        // line gets number 1, as in "Companions/Miner1". The values are read from the tuning
        // whenever the text is composed.
        description.Bind([this, key = fmt::format("Companions/{}{}", _look.name, _milestones.size() + 1)] {
            const CompanionTuning& tuning = _companion.Tuning();
            // The bonus is stored as a fraction, so 0.005 is shown as 0.5.
            return Localize(key, {Named("items", tuning.milestoneItemCount),
                                  Named("percent", FormatNumber(tuning.milestoneBonusPerLevel * 100, "0.#"))});
        });
        _milestones.push_back({&marker, &description});
    }
}

void CompanionSlot::BuildLevelUp(Widget& row) {
    _levelUpGroup = &row;
    Widget& price = Kit::Across(row, 22).Gather(At::CENTER).Grow();
    _soulStonesCostUI = AddItemAmount(price, "icons/currency/soul_stone").amount;
    // Created without an icon, because the material changes from level to level; UpdatePrice sets
    // it.
    _itemCostUI = AddItemAmount(price, {});
    _levelUpButton = &AddButton(row, "LevelUp", Kit::Tone::BUY);
    _levelUpButton->onClick.Subscribe(this, &CompanionSlot::OnLevelUpButtonClick);
}

// Subscribes at each enabling, paired with OnDisabled, so a hidden panel does no work on ticks.
// The update at the end catches up on what happened in the meantime.
void CompanionSlot::OnEnabled() {
    TimerController::Instance()->onTick.Subscribe(this, &CompanionSlot::UpdateTimerUI);
    TimerController::Instance()->onFinish.Subscribe(this, &CompanionSlot::UpdateUI);
    // What the other companion brings or costs can change what this one can afford.
    Inventory::Instance()->onItemAdded.Subscribe(this, &CompanionSlot::UpdatePrice);
    CurrencyController::Instance()->onSoulStonesChanged.Subscribe(this, &CompanionSlot::UpdatePrice);
    // Forgets the last animation, so that UpdateStacks plays the right one again even if the
    // companion's activity hasn't changed.
    _activity = {};
    UpdateUI();
}

void CompanionSlot::OnDisabled() {
    // Each singleton is tested first, as it may be gone before this panel is disabled, for
    // instance when the scene is torn down.
    if (auto* timers = TimerController::Instance()) {
        timers->onTick.Unsubscribe(this);
        timers->onFinish.Unsubscribe(this);
    }
    if (auto* inventory = Inventory::Instance()) {
        inventory->onItemAdded.Unsubscribe(this);
    }
    if (auto* wallet = CurrencyController::Instance()) {
        wallet->onSoulStonesChanged.Unsubscribe(this);
    }
}

void CompanionSlot::UpdateUI() {
    UpdateLevel();
    UpdateStacks();
    UpdatePrice();
    UpdateTimerUI();
}

void CompanionSlot::UpdateLevel() {
    const int level = _companion.Level();
    _levelUI.label->SetText(Localize(level == BaseCompanion::MAX_LEVEL ? "Level/Max" : "Level/Current", {level}));
    _levelUI.bar->SetValue(static_cast<float>(level) / BaseCompanion::MAX_LEVEL);
    // Shows the whole bonus and not the part per level: 0.02 at level 10 gives 20%.
    _bonusUI->SetText(fmt::format("{:.0f}%", _companion.BonusPerLevel() * 100 * static_cast<float>(level)));
    // Items per stack, then the hours that a stack takes: 5 items in 5400 seconds read as 5/1.50h.
    _itemRateUI->SetText(fmt::format("{}/{}h", _companion.ItemCountPerFinishedTimer(),
                                     FormatNumber(_companion.TimerDuration() / 3600.0, "0.00")));
    for (std::size_t i = 0; i < _milestones.size(); ++i) {
        const bool reached = level >= BaseCompanion::MILESTONE_LEVELS[i];
        _milestones[i].marker->SetVisible(reached);
        _milestones[i].description->SetColor(reached ? Theme::GREEN : Theme::LILAC);
    }
    // At the highest level nothing is left to buy, so price and button disappear together.
    _levelUpGroup->SetVisible(level < BaseCompanion::MAX_LEVEL);
}

void CompanionSlot::UpdateStacks() {
    const std::vector<ItemQuantityData>& stacks = _companion.Items();
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        // cmp_less compares the unsigned index with the signed count by value, without a
        // conversion. With two slots unlocked and one stack, slot 0 shows the stack, slot 1 is
        // open and empty, and the others are locked.
        _slots[i].Show(std::cmp_less(i, _companion.UnlockedSlotCount()), i < stacks.size() ? &stacks[i] : nullptr);
    }
    _collectButton->SetInteractable(!stacks.empty());

    // With nowhere to put a find, the companion rests.
    const std::string_view activity = std::ssize(stacks) < _companion.UnlockedSlotCount() ? "Work" : "Idle";
    // Stores the new activity and compares the old one in a single step, so an animation isn't
    // restarted at every update. The view may be kept, as it points to a string literal.
    if (std::exchange(_activity, activity) != activity) {
        _figure->GetAnimator().Play(std::string(activity));
    }
}

void CompanionSlot::UpdatePrice() {
    // Asked for anew each time, since every level-up moves on to the next material.
    const ItemName material = _companion.LevelUpPriceItem();
    _itemCostUI.icon->sprite = Inventory::GetItemSO(material)->icon;
    ShowHeld(*_itemCostUI.amount, Inventory::Instance()->GetItemCount(material),
             BaseCompanion::LevelUpPriceItemCount());

    const LargeNumber held = CurrencyController::Instance()->SoulStones();
    const int price = _companion.SoulStonesPerLevel();
    _soulStonesCostUI->SetText(Extensions::ToStringFormatted(held) + "/" + Extensions::ToStringFormatted(price));
    _soulStonesCostUI->SetColor(held < price ? Theme::RED : Theme::CREAM);
    // HasResourcesToLevelUp ignores the level. That does no harm at the highest one, where
    // UpdateLevel hides the whole group.
    _levelUpButton->SetInteractable(_companion.HasResourcesToLevelUp());
}

void CompanionSlot::UpdateTimerUI() {
    const int seconds = TimerController::Instance()->GetRemainingSeconds(_companion.GetTimerType());
    _timerUI->SetText(CountdownText(TimeSpan::FromSeconds(seconds)));
}

void CompanionSlot::OnLevelUpButtonClick() {
    // LevelUp doesn't report whether the purchase went through, so the level before and after
    // tells it, and the effect plays only on a success.
    const int before = _companion.Level();
    _companion.LevelUp();
    if (_companion.Level() > before) {
        PlayEffect("workshop/level_up", _levelUI.bar->GetObject());
    }
    UpdateUI();
}

void CompanionSlot::OnCollectButtonClick() {
    _companion.CollectItems();
    PlayEffect("reward", _collectButton->GetObject());
    // Collecting empties the stacks, so this update locks the button again and, with a slot free,
    // sends the companion back to work.
    UpdateUI();
}

}  // namespace soulstride
