/*
 * Shows the worn pieces as a grid of cards beside a panel of summed stats and the eternal armor.
 * `OnCreated` builds the fixed frame once and keeps pointers to the parts that change, so it has
 * to run before `UpdateUI`. Each update then switches the side panels and rebuilds both the cards
 * and the totals from the player's present equipment, with no state kept about single pieces.
 */
#include "items/equipment/EquipmentMenuCards.h"

#include <array>

#include "core/helpers/Extensions.h"
#include "engine/Engine.h"
#include "items/equipment/EquipmentCard.h"
#include "items/equipment/EquipmentWidgets.h"
#include "items/eternal/EternalArmorController.h"
#include "items/eternal/EternalArmorUI.h"

namespace soulstride {

namespace {

using enum EquipmentStats;

constexpr float SIDE_WIDTH = 420;
constexpr float DEVELOPER_AFFINITY_STEP = 50;

/// One line of the totals.
struct EquipmentMenuTotalStatSlot {
    EquipmentStats flatStat;
    // Empty for a stat whose total has no percent column.
    std::optional<EquipmentStats> percentStat;
};

constexpr std::array<EquipmentMenuTotalStatSlot, 6> TOTAL_SLOTS{{
    {DAMAGE_FLAT, DAMAGE_PERCENT},
    {HEALTH_FLAT, HEALTH_PERCENT},
    {CPS_FLAT, CPS_PERCENT},
    {COIN_VALUE_FLAT, COIN_VALUE_PERCENT},
    {SOULS_FLAT, SOULS_PERCENTAGE},
    {CRIT_CHANCE_FLAT, std::nullopt},
}};

/// Of all worn pieces and the eternal armor.
std::string Total(EquipmentStats stat) {
    const Equipment* eternalArmor = EternalArmorController::Instance()->EternalArmor();
    // Sums the shown values rather than the raw modifiers, so coin totals include the soul-stone
    // bonus. Without an eternal armor the sum starts at 0.
    LargeNumber total = eternalArmor ? eternalArmor->ShownValue(stat) : 0;
    for (const auto& [slot, piece] : Player::Instance()->equipments) {
        total += piece->ShownValue(stat);
    }
    return Extensions::GetQualifiedStatValue(total, stat);
}

}  // namespace

void EquipmentMenuCards::OnCreated() {
    Widget& view = GetObject().Get<Widget>()->Row(4);
    _slotContainer = &Kit::List(view, "Slots").Grid(2, 6).Padding({0, 0, 10, 0});
    Widget& side = Kit::Down(view, 6, "Side").Gather(At::TOP).Width(SIDE_WIDTH);
    Widget& totals = Kit::Inset(side, "TotalStats").Column(4).Padding(16, 12);
    Kit::Caption(totals, "Equipment/Total", Theme::HEADING);
    _totalStats = &Kit::Down(totals, 4);
    // This panel and the wear hint are both built here, and `UpdateUI` shows exactly one of them.
    _eternalArmorPanel = &side.Add<EternalArmorUI>("EternalArmor").Grow();
    _wearHint = &Kit::Card(side, "WearHint").Gather(At::CENTER).Grow();
    Kit::DiscIcon(*_wearHint, "icons/stats/durability");
    Kit::Caption(*_wearHint, "Equipment/WearHint", Theme::NOTE).Align(At::CENTER);
    Player::Instance()->onNewEquipment.Subscribe(this, [this] {
        // The event is ignored while the menu is not running; the cards then keep their old
        // content until the next `UpdateUI`.
        if (IsRunning()) {
            UpdateUI();
        }
    });
}

void EquipmentMenuCards::UpdateUI() {
    const bool hasEternalArmor = EternalArmorController::Instance()->HasEternalArmor();
    _eternalArmorPanel->SetVisible(hasEternalArmor);
    _wearHint->SetVisible(!hasEternalArmor);
    ShowCards();
    ShowTotals();
}

void EquipmentMenuCards::ShowCards() {
    // Destroys the cards of the previous update, so no reference to a card may be kept from one
    // update to the next.
    _slotContainer->Clear();
    for (const auto& piece : EquipmentWidgets::WornByRarity()) {
        EquipmentCard& card = _slotContainer->Add<EquipmentCard>(std::string(EnumName(piece->equipmentType)));
        card.UpdateUI(*piece);
        if (DEVELOPMENT_BUILD) {
            AddDeveloperButtons(card, piece);
        }
    }
    // Empty slots follow after the worn pieces, in enum order. The eternal armor is passed over
    // because it has its own panel at the side.
    for (const EquipmentType slot : EnumValues<EquipmentType>()) {
        if (slot != EquipmentType::ETERNAL_ARMOR && !Player::Instance()->equipments.contains(slot)) {
            _slotContainer->Add<EquipmentCard>("EmptySlot").ShowEmptySlot(slot);
        }
    }
}

// Adds buttons to a card in development builds: two that change the piece's affinity by a step of
// 50 down or up, and one that deletes the piece.
void EquipmentMenuCards::AddDeveloperButtons(Widget& card, const std::shared_ptr<Equipment>& piece) {
    Widget& row = Kit::Across(card, 4, "Developer").Gather(At::CENTER);
    for (const float step : {-DEVELOPER_AFFINITY_STEP, DEVELOPER_AFFINITY_STEP}) {
        const char* icon = step < 0 ? "icons/ui/minus" : "icons/ui/plus";
        // Captures the shared pointer by value, so the piece lives at least as long as this
        // handler, even if the player no longer holds it.
        Kit::IconButton(row, "ChangeAffinity", icon).button->onClick.Subscribe(this, [this, piece, step] {
            piece->IncAffinity(step, 1);
            UpdateUI();
        });
    }
    Button& remove = *Kit::IconButton(row, "DeletePiece", "icons/ui/trash", Kit::Tone::DANGER).button;
    // The captured pointer also keeps the reference passed to `DeleteEquipment` valid while the
    // player lets go of the piece.
    remove.onClick.Subscribe(this, [piece] { Player::Instance()->DeleteEquipment(*piece); });
}

void EquipmentMenuCards::ShowTotals() {
    _totalStats->Clear();
    for (const auto& [flatStat, percentStat] : TOTAL_SLOTS) {
        Widget& row = Kit::Across(*_totalStats, 6, std::string(EnumName(flatStat))).Height(34);
        Kit::Icon(row, EquipmentWidgets::StatIcon(flatStat), 30);
        row.Add<Text>("Name", Theme::BODY.Sized(22), Extensions::GetQualifiedStatName(flatStat)).Grow();
        row.Add<Text>("Flat", Theme::VALUE.Sized(22), Total(flatStat));
        // The text is added even without a percent stat, then empty, so that each row has the same
        // cells and the flat values stay in line.
        Text& percent = row.Add<Text>("Percent", Theme::GAIN.Sized(22), percentStat ? Total(*percentStat) : "");
        percent.Align(At::RIGHT).Limit({58, 0}, {});
    }
}

}  // namespace soulstride
