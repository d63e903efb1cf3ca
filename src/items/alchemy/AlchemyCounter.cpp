/*
 * Builds the two lists, their hints and the footer on the object's row, and leaves their content
 * to the subclass. A subclass's `UpdateUI` fills the lists with `AddRow` and then calls
 * `ShowTotal`, which reads them. `OnCreated` has to run before either, since it sets the widgets
 * that they use.
 */
#include "items/alchemy/AlchemyCounter.h"

#include <fmt/format.h>

#include "core/save/SaveSystem.h"
#include "engine/data/Enums.h"
#include "engine/effects/Effect.h"

namespace soulstride {

void AlchemyCounter::OnCreated() {
    Widget& row = *GetObject().Get<Widget>();
    _offerList = &BuildList(Kit::Inset(row, "Offers").Grow(), "Offers", _noOffersUI);
    Widget& picks = Kit::Down(row, 8).Width(490);
    _pickList = &BuildList(Kit::Inset(picks, "Picks").Grow(), "Picks", _noPicksUI);
    BuildFooter(Kit::Row(picks, "Footer").Row(6).Padding({16, 8, 10, 8}).Height(116));
}

// The hint is anchored by `Fill`, so it lies over the well instead of taking room in its column.
// With a `_name` of "Shop", the offers' hint has the key "Alchemy/ShopNoOffers".
Widget& AlchemyCounter::BuildList(Widget& well, const std::string& name, Widget*& hint) const {
    Widget& list = Kit::List(well.Column().Padding({8, 8, 2, 8}), "List", 6);
    hint = &Kit::Caption(well, "Alchemy/" + _name + "No" + name, Theme::NOTE.Sized(24)).Align(At::CENTER).Fill(50);
    return list;
}

void AlchemyCounter::BuildFooter(Widget& row) {
    _totalUI = AlchemyPointsUI(Kit::Down(row, 1, "Total").Gather(At::CENTER).Grow(), Theme::VALUE.Sized(24), 30);
    _cancelButton = Kit::IconButton(row, "Cancel", "icons/ui/trash").button;
    // The redraw follows here, so `Cancel` need only drop the pick; `Deal` has to redraw by
    // itself.
    _cancelButton->onClick.Subscribe(this, [this] {
        Cancel();
        UpdateUI();
    });
    _dealButton = Kit::TextButton(row, _name, "Alchemy/" + _name, Kit::Tone::BUY).button;
    _dealButton->Width(200);
    _dealButton->onClick.Subscribe(this, &AlchemyCounter::Deal);
}

// The sign of an amount is only for the label: -10 shows "-10" but passes 10 to `onButton`, so the
// caller decides whether to add or take away. Each button holds its own copy of `onButton`, which
// outlives this call.
void AlchemyCounter::AddRow(Widget& list, const ItemSO& item, int count, const AlchemyPoints& points,
                            std::initializer_list<int> amounts, const std::function<void(int)>& onButton) {
    Widget& row = Kit::Row(list, std::string(EnumName(item.itemName))).Row(4).Padding({10, 6, 8, 6}).Height(100);
    Image& icon = Kit::Icon(row, item.icon, 64);
    if (count > 0) {
        icon.Add<Text>("Count", Theme::ON_BAR.Sized(24), std::to_string(count)).Place(At::BOTTOM, {0, 14});
    }
    Widget& facts = Kit::Down(row, 2).Padding({6, 0, 0, 0}).Gather(At::CENTER).Grow();
    Kit::Label(facts, Theme::LABEL.Sized(24), item.LocalizedName());
    AlchemyPointsUI(Kit::Across(facts, 8, "Points"), Theme::VALUE.Sized(22), 26).UpdateUI(points, true);

    for (const int amount : amounts) {
        const std::string name = amount == ALL ? "All" : fmt::format("{:+}", amount);
        const Kit::LabeledButton button = Kit::TextButton(row, name, {});
        button.label->SetText(amount == ALL ? Localize("Alchemy/All") : name);
        button.button->Padding(4).Width(Theme::TOUCH);
        button.button->onClick.Subscribe(this, [onButton, amount] { onButton(std::abs(amount)); });
    }
}

// An empty offer list gets its hint only while nothing is picked. Both buttons are set afresh from
// the pick, so a subclass that wants to block the deal has to do so afterwards.
void AlchemyCounter::ShowTotal(const AlchemyPoints& total) {
    const bool picked = !_pickList->GetObject().Children().empty();
    _noOffersUI->SetVisible(!picked && _offerList->GetObject().Children().empty());
    _noPicksUI->SetVisible(!picked);
    _dealButton->SetInteractable(picked);
    _cancelButton->SetInteractable(picked);
    _totalUI.UpdateUI(total, false);
}

void AlchemyCounter::CloseDeal() {
    PlayEffect("workshop/alchemy", _dealButton->GetObject());
    // Raised before the save, so listeners run first.
    onDealt.Raise();
    SaveSystem::Instance()->Save();
}

}  // namespace soulstride
