/*
 * Offers a piece beside the worn one and carries out the answer. UpdateUI opens the dialog or
 * queues the offer, Present fills the cards, and a held button or a finished advertisement moves
 * things on. A set _newEquipment is what counts as open, so accepting, declining and rerolling do
 * nothing once Hide has cleared it. Both answers end in Hide, which calls back the one who
 * offered, saves, and then shows the next waiting offer or lets the hero walk on.
 */
#include "items/equipment/EquipmentUI.h"

#include <fmt/format.h>

#include "combat/fight/CombatController.h"
#include "core/ads/AdLoader.h"
#include "core/helpers/Helper.h"
#include "core/input/HoldButton.h"
#include "core/save/SaveSystem.h"
#include "items/equipment/EquipmentCard.h"
#include "items/equipment/EquipmentFactory.h"
#include "items/equipment/RarityIndicator.h"
#include "progression/features/FeatureManager.h"
#include "run/hero/Player.h"
#include "run/mining/ResourceNodeController.h"
#include "run/movement/MovementController.h"

namespace soulstride {

namespace {

constexpr float DIALOG_WIDTH = 940;
constexpr float BUTTON_WIDTH = 280;

/// A button that fills up while it is held.
Kit::LabeledButton AddHoldButton(Widget& parent, std::string name, Kit::Tone tone, Widget& reminder) {
    Button& button = Kit::PlainButton(parent, std::move(name), tone);
    button.Size(BUTTON_WIDTH, Theme::TOUCH).Row(10).Gather(At::CENTER).Padding(14, 10);
    ProgressBar& fill = button.Add<ProgressBar>("Fill", Sprite(), "ui/kit/rounded");
    fill.fillColor = WHITE.WithAlpha(0.35f);
    fill.Fill(6);
    button.GetObject().Add<HoldButton>(fill, &reminder.GetObject());
    Image& icon = Kit::Icon(button, {}, 44);
    return {&button, &Kit::Label(button, Theme::ON_BUTTON), &icon};
}

// The button must come from AddHoldButton, which puts the HoldButton component there; on a plain
// button there would be none to find.
Event<>& OnHeld(const Kit::LabeledButton& holdButton) {
    return holdButton.button->GetObject().Get<HoldButton>()->OnSliderFull;
}

}  // namespace

void EquipmentUI::OnCreated() {
    Canvas& screen = Kit::Screen(GetObject(), "EquipmentScreen", Theme::Order::DIALOG);
    _container = Kit::MakeDialog(screen, "NewEquipment", "Equipment/NewTitle", DIALOG_WIDTH);
    BuildCards(*_container.panel);
    BuildButtons(*_container.panel);
}

void EquipmentUI::BuildCards(Widget& panel) {
    Widget& cards = Kit::Across(panel, 12, "Cards");
    Widget& worn = Kit::Down(cards, 6).Grow();
    Kit::Caption(worn, "Equipment/Worn", Theme::LABEL).SetColor(Theme::LILAC).Align(At::CENTER);
    _currentEquipmentCard = &worn.Add<EquipmentCard>("WornCard");
    _currentEquipmentCard->Height(300);
    Kit::Icon(cards, "icons/ui/arrow_right", 48);
    Widget& offered = Kit::Down(cards, 6).Grow();
    // Stays without text until Present names the rarity of the piece.
    _rarityUI = &Kit::Label(offered, Theme::LABEL).Align(At::CENTER);
    _newEquipmentCard = &offered.Add<EquipmentCard>("OfferedCard");
    _newEquipmentCard->Height(300);
}

void EquipmentUI::BuildButtons(Widget& panel) {
    Widget& row = Kit::Across(panel, 20, "Choices").Gather(At::CENTER);
    // Made before the buttons, since each of them takes a reference to it, but after the row, so
    // it follows the row in the panel.
    Text& reminder = Kit::Caption(panel, "Equipment/HoldReminder", Theme::NOTE).Align(At::CENTER);

    // The only one of the three whose parts are kept: its icon and label change with the piece and
    // the unlocked features.
    _declineButton = AddHoldButton(row, "DeclineEquipment", Kit::Tone::NEUTRAL, reminder);
    OnHeld(_declineButton).Subscribe(this, &EquipmentUI::OnDeclineButtonClicked);

    // The dialog opens in the middle of the run, under a tapping finger: like the choices, the advertisement waits
    // for a held press.
    const Kit::LabeledButton reroll = AddHoldButton(row, "RerollEquipment", Kit::Tone::MAGIC, reminder);
    reroll.icon->sprite = "icons/ui/advert";
    reroll.label->SetKey("Equipment/Reroll");
    _adRerollButton = &reroll.button->GetObject().Add<AdLoader>(AdPlacement::EQUIPMENT_REROLL, *reroll.button, false);
    _adRerollButton->onAdComplete.Subscribe(this, &EquipmentUI::OnRerollAdReward);
    // Holding the button only shows the advertisement. The reroll comes later, by way of
    // onAdComplete and the flag that Tick reads.
    OnHeld(reroll).Subscribe(_adRerollButton, &AdLoader::ShowAd);

    const Kit::LabeledButton accept = AddHoldButton(row, "AcceptEquipment", Kit::Tone::BUY, reminder);
    accept.icon->sprite = "icons/ui/check";
    accept.label->SetKey("Equipment/Wear");
    OnHeld(accept).Subscribe(this, &EquipmentUI::OnAcceptButtonClicked);
}

void EquipmentUI::UpdateUI(std::shared_ptr<Equipment> newEquipment, std::function<void()> onAnswered) {
    // A queued offer returns before the time stop is held, so each opening has one Hold for the
    // one Release in Hide.
    if (IsOpen()) {
        _waiting.push_back({std::move(newEquipment), std::move(onAnswered)});
        return;
    }
    _onAnswered = std::move(onAnswered);
    _timeStop.Hold();
    _container.backdrop->SetVisible(true);
    // Tick turns the button off after a reroll, so each newly opened offer has to ask for it
    // again.
    _adRerollButton->TryUpdateButtonInteractibilty(true);
    Present(std::move(newEquipment));
}

// Runs on opening and again after a reroll. What may happen only once per offer, such as holding
// the time stop or setting the callback, therefore belongs in UpdateUI.
void EquipmentUI::Present(std::shared_ptr<Equipment> piece) {
    _newEquipment = std::move(piece);
    if (const auto worn = Player::Instance()->GetEquipmentOnSameSlot(*_newEquipment)) {
        _currentEquipmentCard->UpdateUI(*worn);
        _newEquipmentCard->UpdateUI(*_newEquipment, worn.get());
    } else {
        // A blank piece takes the place of the missing one, so the offered card still has
        // something to compare with.
        const Equipment nothing;
        _currentEquipmentCard->ShowEmptySlot(_newEquipment->equipmentType);
        _newEquipmentCard->UpdateUI(*_newEquipment, &nothing);
    }
    _newEquipmentCard->sprite = "ui/kit/row_highlight";
    _rarityUI->SetText(Localize("Equipment/Offered", {Helper::GetLocalizedRarityName(_newEquipment->rarity)}));
    _rarityUI->SetColor(RarityIndicator::TextColor(_newEquipment->rarity));
    PlayEffect("items/equipment_offer", _newEquipmentCard->GetObject());
    UpdateDeclineButton();
}

void EquipmentUI::UpdateDeclineButton() {
    // The same condition and count that Inventory::AddScrapMetal uses when the piece is declined,
    // so the button shows what the hero gets: a count of 12 reads "12x". It runs for each
    // presented piece, as a reroll brings a new one.
    if (FeatureManager::Instance()->IsScrapMetalUnlocked()) {
        _declineButton.icon->sprite = "icons/items/scrap_metal";
        _declineButton.label->SetText(fmt::format("{}x", _newEquipment->ScrapMetalCount())).SetColor(Theme::GREEN);
    } else {
        _declineButton.icon->sprite = "icons/ui/trash";
        _declineButton.label->SetText(Localize("Equipment/Discard")).SetColor(Theme::RED);
    }
}

void EquipmentUI::Tick() {
    // The exchange comes first, so the flag is used up even when the dialog is closed, and is not
    // left over for a later offer.
    if (std::exchange(_adFinished, false) && IsOpen()) {
        _adRerollButton->DisableAutoButtonInteractibility();  // Or the next advertisement to load would enable it.
        _adRerollButton->TryUpdateButtonInteractibilty(false);
        // The callback is left alone, so whoever offered the first piece is answered for the
        // rerolled one.
        Present(EquipmentFactory::Instance()->RerollStats(*_newEquipment));
    }
}

void EquipmentUI::OnAcceptButtonClicked() {
    if (IsOpen()) {
        // Must come before Hide, which drops _newEquipment and then saves what the hero wears.
        Player::Instance()->SetEquipment(_newEquipment, true);
        PlayEffect("items/equip", Player::Instance()->GetObject().WorldPosition());
        Hide();
    }
}

void EquipmentUI::OnDeclineButtonClicked() {
    if (IsOpen()) {
        // Listeners get a bare pointer, which _newEquipment keeps alive until Hide. Inventory adds
        // the scrap metal here, in time for the save.
        onEquipmentDiscarded.Raise(_newEquipment.get());
        PlayEffect("items/discard", GetObject());
        Hide();
    }
}

void EquipmentUI::Hide() {
    _newEquipment.reset();
    // Taken out of the member before it is called, so it cannot run a second time. An offer
    // without a callback is skipped.
    if (const auto answered = std::exchange(_onAnswered, nullptr)) {
        answered();
    }
    _container.backdrop->SetVisible(false);
    _timeStop.Release();
    SaveSystem::Instance()->Save();
    if (!_waiting.empty()) {
        // Moved out and removed before UpdateUI runs, since that may add to the same queue.
        Offer next = std::move(_waiting.front());
        _waiting.pop_front();
        UpdateUI(std::move(next.piece), std::move(next.onAnswered));
    } else if (ResourceNodeController::Instance()->IsState(CollectingState::NONE) &&
               CombatController::Instance()->IsState(CombatState::NONE)) {
        // Reached only when no offer waits and the hero is neither mining nor fighting; otherwise
        // he stays where he is.
        MovementController::Instance()->StartMoving();
    }
}

}  // namespace soulstride
