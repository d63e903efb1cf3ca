#include "items/buffs/BuffMenu.h"

#include <fmt/format.h>

#include "engine/effects/Effect.h"
#include "items/inventory/Inventory.h"
#include "run/powerups/PowerUpController.h"
#include "ui/hud/CountdownText.h"

namespace soulstride {

namespace {

constexpr Color HELD = Color::Hex(0x77bb4d);
constexpr Color LACKING = Color::Hex(0xff4839);

}  // namespace

void BuffOffer::Members(Record& record) {
    record("powerUpType", powerUpType);
    record("percentage", percentage);
    record("duration", duration);
    record("input", input);
}

BuffSlot::BuffSlot(Widget& parent, const BuffOffer& offer)
    : _offer(offer), _card(Kit::Card(parent, std::string(EnumName(offer.powerUpType)))) {
    _card.Column(4).Padding({16, 12, 12, 12}).Gather(At::CENTER).Height(184);
    Widget& title = Kit::Across(_card, 12);
    Kit::DiscIcon(title, PowerUpIcon(offer.powerUpType), 68);
    Kit::Label(title, Theme::LABEL.Sized(26)).Bind([&offer] { return PowerUpLabel(offer.powerUpType, offer.percentage); }).Grow();
    _activeUI = &title.Add<Text>("Active", Theme::GAIN).Align(At::RIGHT);

    Widget& price = Kit::Across(_card, 8);
    _slots = &Kit::Across(price, 6, "Inputs").Grow();
    _button = Kit::TextButton(price, "Activate", {}, Kit::Tone::BUY);
    _button.button->Width(176);
    _button.button->onClick.Subscribe(this, &BuffSlot::OnActivateButtonClick);
}

void BuffSlot::UpdateUI() const {
    _slots->Clear();
    for (const CraftingData& line : _offer.input) {
        AddInputSlot(line);
    }
    _button.label->SetText(fmt::format("+{}:{:02} Min", Duration() / 60, Duration() % 60));
    _button.button->SetInteractable(Inventory::Instance()->HasAllItems(_offer.input));

    const PowerUpData* active = PowerUpController::Instance()->FindActive(_offer.powerUpType);
    _card.sprite = active ? "ui/kit/row_highlight" : "ui/kit/row";
    _activeUI->SetText(active ? CountdownText(TimeSpan::FromSeconds(active->remainingTime)) : "");
}

void BuffSlot::AddInputSlot(const CraftingData& line) const {
    const int held = Inventory::Instance()->GetItemCount(line.item.Get());
    Widget& slot = Kit::Inset(*_slots, "Input").Column().Padding(4).Size(100, Theme::TOUCH);
    Kit::Icon(slot, line.item->icon, 50);
    Widget& plate = slot.Add<Image>("Background", "ui/kit/rounded", held < line.amount ? LACKING : HELD).Height(28);
    Kit::Label(plate, Theme::ON_BAR, fmt::format("{}/{}", held, line.amount)).Align(At::CENTER);
}

void BuffSlot::OnActivateButtonClick() {
    if (Inventory::Instance()->TryRemoveItems(_offer.input)) {
        PowerUpController::Instance()->AddPowerUp(_offer.powerUpType, static_cast<float>(Duration()), _offer.percentage);
        PlayEffect("workshop/buff", _card.GetObject());
        onActivated.Raise();
    }
}

void BuffMenu::OnCreated() {
    Widget& grid = Kit::List(*GetObject().Get<Widget>(), "Offers").Grid(2, Theme::GAP);
    for (const BuffOffer& offer : BuffOffers::Load().offers) {
        _slots.emplace_back(grid, offer).onActivated.Subscribe(this, &BuffMenu::UpdateUI);
    }
}

void BuffMenu::UpdateUI() {
    for (const BuffSlot& slot : _slots) {
        slot.UpdateUI();
    }
}

}  // namespace soulstride
