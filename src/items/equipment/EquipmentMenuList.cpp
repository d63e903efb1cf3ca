/*
 * Shows the worn pieces as a table with headings, one row per piece and a row of sums. `UpdateUI`
 * rebuilds it all from the player's present equipment, and shows a hint instead when nothing is
 * worn. Headings, pieces and sums share one row layout, one list of columns and the same fixed
 * widths, which keeps the cells below each other.
 */
#include "items/equipment/EquipmentMenuList.h"

#include <fmt/format.h>

#include <array>

#include "core/helpers/Extensions.h"
#include "items/equipment/EquipmentWidgets.h"
#include "run/hero/Player.h"

namespace soulstride {

namespace {

using enum EquipmentStats;

constexpr float ROW_HEIGHT = 71;
// The headings, the piece rows and the total row all use this width and the next; a row with its
// own value would fall out of line.
constexpr float NAME_WIDTH = 230;
constexpr float DURABILITY_WIDTH = 130;

/// The columns: a flat stat above its percent form.
constexpr std::array<std::array<EquipmentStats, 2>, 5> COLUMNS{{
    {DAMAGE_FLAT, DAMAGE_PERCENT},
    {HEALTH_FLAT, HEALTH_PERCENT},
    {COIN_VALUE_FLAT, COIN_VALUE_PERCENT},
    {CPS_FLAT, CPS_PERCENT},
    {CRIT_CHANCE_FLAT, CRIT_CHANCE_PERCENT},
}};

Widget& LayOutAsRow(Widget& row, float height) {
    return row.Row(6).Padding(14, 2).Height(height);
}

// Apart from percent crit chance, percent values are multiplied by 100 for display: 0.15 becomes
// 15, followed by the stat's suffix. Flat values are shown unscaled.
std::string CellText(EquipmentStats stat, const StatProperties& properties) {
    const bool isFraction = properties.type == StatType::PERCENT && stat != CRIT_CHANCE_PERCENT;
    return Extensions::ToStringFormatted(properties.value * (isFraction ? 100 : 1)) + Extensions::GetStatSuffix(stat);
}

void AddCells(Widget& row, const Equipment& piece, const std::string& prefix) {
    for (const auto& column : COLUMNS) {
        // The cell is added before it is known whether the piece has either stat. An empty one
        // still takes its share of the width and keeps later columns in place.
        Widget& cell = Kit::Down(row, 0, "Cell").Gather(At::CENTER).Grow();
        for (const EquipmentStats stat : column) {
            if (const StatProperties* properties = piece.FindStat(stat)) {
                const TextStyle style = stat == column[0] ? Theme::VALUE.Sized(23) : Theme::GAIN.Sized(22);
                cell.Add<Text>(std::string(EnumName(stat)), style, prefix + CellText(stat, *properties))
                    .Align(At::CENTER);
            }
        }
    }
}

void AddHeadings(Widget& table) {
    Widget& row = LayOutAsRow(table.Add("Headings"), 56);
    // An empty widget that holds the space above the pieces' names.
    row.Add("Name").Width(NAME_WIDTH);
    for (const auto& column : COLUMNS) {
        // The flat stat names the whole column, including the percent value below it.
        Kit::Label(row, Theme::NOTE, Extensions::GetQualifiedStatName(column[0])).Align(At::CENTER).Grow();
    }
    Kit::Caption(row, "Equipment/Durability", Theme::NOTE).Align(At::CENTER).Width(DURABILITY_WIDTH);
}

void AddPiece(Widget& table, const Equipment& piece) {
    Widget& row = LayOutAsRow(table.Add<Image>(std::string(EnumName(piece.equipmentType)), "ui/kit/row"), ROW_HEIGHT);
    Widget& name = Kit::Across(row, 8, "Name").Width(NAME_WIDTH);
    EquipmentWidgets::AddSocket(name, piece, 56);
    Widget& lines = Kit::Down(name, 0).Gather(At::LEFT).Grow();
    Kit::Label(lines, Theme::LABEL.Sized(22), EquipmentWidgets::TypeName(piece.equipmentType));
    EquipmentWidgets::AddStars(lines, piece.rarity, 18);
    AddCells(row, piece, "");
    const Kit::LabeledBar durability = EquipmentWidgets::AddDurabilityBar(row, piece);
    // Multiplies before dividing, since the integer division would otherwise give 0 for any worn
    // piece: 45 of 120 is 4500 / 120 = 37, rounded down. The 64-bit factor keeps the product from
    // overflowing an int.
    durability.label->SetText(fmt::format("{}%", std::int64_t{100} * piece.durability.current / piece.durability.max));
    durability.bar->Width(DURABILITY_WIDTH);
}

void AddTotal(Widget& table, const Equipment& total) {
    Widget& row = LayOutAsRow(table.Add<Image>("Total", "ui/kit/row_highlight"), ROW_HEIGHT);
    Kit::Caption(row, "Equipment/Total", Theme::HEADING).Width(NAME_WIDTH);
    AddCells(row, total, "+");
    // Durability has no sum, but its column needs a filler so that the stat cells get the same
    // width as in the rows above.
    row.Add("Durability").Width(DURABILITY_WIDTH);
}

}  // namespace

void EquipmentMenuList::OnCreated() {
    _slotContainer = &GetObject().Get<Widget>()->Column(3).Gather(At::TOP);
    Player::Instance()->onNewEquipment.Subscribe(this, [this] {
        if (IsRunning()) {
            UpdateUI();
        }
    });
}

void EquipmentMenuList::UpdateUI() {
    // Comes before the check for an empty list, so that the hint replaces an old table instead of
    // standing below it.
    _slotContainer->Clear();
    const auto pieces = EquipmentWidgets::WornByRarity();
    if (pieces.empty()) {
        EquipmentWidgets::AddNothingWornHint(*_slotContainer);
        return;
    }
    AddHeadings(*_slotContainer);
    // A scratch piece that serves only as an adder and is never worn. It starts without stats, and
    // `AddToStat` merges equal stats of different pieces, so 5 and 7 damage become 12. Souls are
    // summed as well but have no column, so they don't appear.
    Equipment total;
    for (const auto& piece : pieces) {
        AddPiece(*_slotContainer, *piece);
        for (const auto& [stat, properties] : piece->stats) {
            total.AddToStat(stat, properties);
        }
    }
    AddTotal(*_slotContainer, total);
}

}  // namespace soulstride
