/*
 * Builds the hero's page once: a row with a slot for each property, then a row of offline facts.
 * The coin label follows the wallet's event while the page is running, and is refreshed when the
 * page is enabled. Automatic buying goes through the same list of slots.
 */
#include "economy/properties/PlayerMenu.h"

#include "core/helpers/Extensions.h"
#include "economy/properties/AbstractBulkProperty.h"
#include "economy/properties/PlayerMenuSlot.h"
#include "economy/properties/PropertyLook.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/text/NumberFormat.h"
#include "progression/offline/OfflineProgressController.h"

namespace soulstride {

namespace {

/// A little lower than other lists' rows, so that the sixth one peeks out and shows that the list goes on.
constexpr float ROW_HEIGHT = 100;

// The total is in minutes: 135 gives 2 hours and 15 minutes. A part that is 0 is left out, so 120
// shows hours only, and a total of 0 gives an empty text.
std::string OfflineTime() {
    const int total = static_cast<int>(OfflineProgressController::Instance()->TotalMaxTimeOffline());
    const int hours = total / 60, minutes = total % 60;
    return (hours != 0 ? Localize("Properties/Hours", {hours}) : "") +
           (minutes != 0 ? Localize("Properties/Minutes", {minutes}) : "");
}

std::string EncountersPerMinute() {
    return FormatNumber(OfflineProgressController::Instance()->TotalEncounterPerMinute(), "0.00") + "/min";
}

// `value` is a plain function pointer, so it can't capture anything and has to fetch its figures
// itself.
void AddFact(Widget& row, std::string name, Sprite icon, std::string captionKey, std::string (*value)()) {
    Kit::DiscIcon(row, icon);
    Widget& texts = Kit::Down(row, 2).Grow().Gather(At::LEFT);
    Kit::Caption(texts, std::move(captionKey), Theme::NOTE);
    texts.Add<Text>(std::move(name), Theme::VALUE).Bind(value);
}

}  // namespace

void PlayerMenu::OnCreated() {
    Widget& list = Kit::List(*GetObject().Get<Widget>(), "Properties", 8);
    for (AbstractBulkProperty* property : AbstractBulkProperty::All()) {
        Widget& row = Kit::Row(list, LookOf(property->PropertyType()).name).Padding({18, 6, 8, 6}).Height(ROW_HEIGHT);
        // The slots are stored in the order of the rows, which also decides whose automatic
        // purchase gets the coins first.
        _slots.push_back(&row.GetObject().Add<PlayerMenuSlot>(*property));
    }
    BuildOfflineRow(list);
    CurrencyController::Instance()->onCoinsChanged.Subscribe(this, &PlayerMenu::UpdateCoins);
}

void PlayerMenu::BuildOfflineRow(Widget& list) {
    Widget& row = Kit::Inset(list, "Offline").Row(16).Padding(18, 6).Height(ROW_HEIGHT);
    AddFact(row, "OfflineTime", "icons/menu/offline", "Properties/OfflineTime", OfflineTime);
    AddFact(row, "Encounters", "icons/stats/kills", "Properties/Encounters", EncountersPerMinute);
}

void PlayerMenu::UpdateCoins() {
    // Coin changes that arrive while the page is hidden are skipped; `OnEnabled` catches up on
    // them.
    if (IsRunning()) {
        _coinsUI.SetText(Extensions::ToStringFormatted(CurrencyController::Instance()->Coins(), true, 2));
    }
}

}  // namespace soulstride
