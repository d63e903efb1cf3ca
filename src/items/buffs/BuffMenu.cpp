/*
 * Sells timed power-ups for items, with one row for each loaded offer. A row shows the required
 * items against those held and enables its button only when all are there. A press takes the
 * items, adds the power-up and raises onActivated, on which BuffMenu refreshes all rows, since
 * offers may share ingredients.
 */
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
    : _offer(offer), _row(Kit::Row(parent, std::string(EnumName(offer.powerUpType)))) {
    _row.Height(108);
    Kit::DiscIcon(_row, PowerUpIcon(offer.powerUpType));
    Widget& texts = Kit::Down(_row, 2).Gather(At::CENTER).Grow();
    Widget& title = Kit::Across(texts, 16);
    // The binding keeps a reference to the offer, as the slot itself does, so the offer has to
    // outlive the row.
    Kit::Label(title, Theme::LABEL).Bind([&offer] { return PowerUpLabel(offer.powerUpType, offer.percentage); });
    _activeUI = &title.Add<Text>("Active", Theme::GAIN);
    Kit::Caption(texts, fmt::format("Buffs/{}", EnumName(offer.powerUpType)), Theme::NOTE);

    _slots = &Kit::Across(_row, 6, "Inputs");
    _button = Kit::TextButton(_row, "Activate", {}, Kit::Tone::BUY);
    _button.button->onClick.Subscribe(this, &BuffSlot::OnActivateButtonClick);
}

void BuffSlot::UpdateUI() const {
    // The input slots are rebuilt on each refresh; without the clearing they would pile up.
    _slots->Clear();
    for (const CraftingData& line : _offer.input) {
        AddInputSlot(line);
    }
    // Seconds are split and padded: 65 shows as +1:05 and 1800 as +30:00.
    _button.label->SetText(fmt::format("+{}:{:02} Min", Duration() / 60, Duration() % 60));
    _button.button->SetInteractable(Inventory::Instance()->HasAllItems(_offer.input));

    // A null result means that this kind isn't running, which gives the plain row and an empty
    // countdown.
    const PowerUpData* active = PowerUpController::Instance()->FindActive(_offer.powerUpType);
    _row.sprite = active ? "ui/kit/row_highlight" : "ui/kit/row";
    _activeUI->SetText(active ? CountdownText(TimeSpan::FromSeconds(active->remainingTime)) : "");
}

void BuffSlot::AddInputSlot(const CraftingData& line) const {
    const int held = Inventory::Instance()->GetItemCount(line.item.Get());
    Widget& slot = Kit::Inset(*_slots, "Input").Column().Padding(4).Size(100, Theme::TOUCH);
    Kit::Icon(slot, line.item->icon, 50);
    // Holding exactly the amount is enough: 2/3 is marked as lacking, 3/3 as held.
    Widget& plate = slot.Add<Image>("Background", "ui/kit/rounded", held < line.amount ? LACKING : HELD).Height(28);
    Kit::Label(plate, Theme::ON_BAR, fmt::format("{}/{}", held, line.amount)).Align(At::CENTER);
}

void BuffSlot::OnActivateButtonClick() {
    // Checks and takes the items in one step, so nothing is started if they are no longer held,
    // whatever the button showed.
    if (Inventory::Instance()->TryRemoveItems(_offer.input)) {
        PowerUpController::Instance()->AddPowerUp(_offer.powerUpType, static_cast<float>(Duration()),
                                                  _offer.percentage);
        PlayEffect("workshop/buff", _row.GetObject());
        onActivated.Raise();
    }
}

void BuffMenu::OnCreated() {
    Widget& list = Kit::List(*GetObject().Get<Widget>(), "Offers", 8);
    for (const BuffOffer& offer : BuffOffers::Load().offers) {
        // The slot subscribes its own address to the button in its constructor. A deque leaves
        // existing elements in place when it grows at the end, which a vector would not.
        _slots.emplace_back(list, offer).onActivated.Subscribe(this, &BuffMenu::UpdateUI);
    }
}

void BuffMenu::UpdateUI() {
    for (const BuffSlot& slot : _slots) {
        slot.UpdateUI();
    }
}

}  // namespace soulstride
