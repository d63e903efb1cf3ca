/*
 * Builds one enemy's card as two layers, a face with its numbers and a cover with its silhouette,
 * and shows exactly one of them. OnCreated builds both layers and keeps pointers to the parts that
 * change. UpdateUI runs whenever the card is enabled, picks the layer and, for the face, reads
 * name, damage, health, experience and drops anew. It uses the pointers unchecked, so the layers
 * must be built before it runs.
 */
#include "combat/enemies/EnemyOverviewSlot.h"

#include <fmt/format.h>
#include <algorithm>

#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/WorldEnemyTableSO.h"
#include "core/helpers/Extensions.h"
#include "engine/text/NumberFormat.h"
#include "items/drops/DropsSO.h"
#include "items/inventory/ItemSO.h"
#include "items/tools/CauldronController.h"
#include "run/worlds/WorldManager.h"
#include "ui/kit/Kit.h"

namespace soulstride {

namespace {

constexpr float PORTRAIT = 96;

Text* AddValue(Widget& parent, Sprite icon, Color color) {
    return Kit::Amount(parent, icon, Theme::LABEL.Sized(22).Colored(color), 28).amount;
}

// The chance comes in as a fraction, so 0.125 is shown as 12.5%.
void AddChance(Widget& parent, Sprite icon, float chance) {
    Kit::Amount(parent, icon, Theme::NOTE.Sized(22), 34).amount->SetText(FormatNumber(chance * 100, "###.##") + "%");
}

}  // namespace

void EnemyOverviewSlot::OnCreated() {
    Widget& card = *GetObject().Get<Widget>();
    BuildFace(card);
    BuildCover(card);
}

void EnemyOverviewSlot::BuildFace(Widget& card) {
    _face = &Kit::Down(card, 4, "Face");
    Widget& heading = Kit::Across(*_face);
    _nameUI = &Kit::Label(heading, Theme::HEADING.Sized(27));
    _nameUI->Grow();
    if (_enemy.isBoss) {
        Kit::Caption(heading, "Enemies/Boss", Theme::LABEL.Sized(22).Colored(Theme::RED));
    }
    Widget& middle = Kit::Across(*_face, 16);
    Kit::DiscIcon(middle, EnemyManager::Instance()->GetEnemyIcon(_enemy.enemyType), PORTRAIT);
    Widget& values = Kit::Down(middle, 3).Grow();
    _damageValueUI = AddValue(values, "icons/stats/damage", Theme::CREAM);
    _hpValueUI = AddValue(values, "icons/stats/health", Theme::CREAM);
    _expUI = AddValue(values, "icons/stats/level", Theme::GREEN);
    _drops = &Kit::Inset(*_face, "Drops").Row(12).Padding(10, 6).Gather(At::LEFT);
}

void EnemyOverviewSlot::BuildCover(Widget& card) {
    _hiddenOverlay = &Kit::Down(card, 6, "Cover").Grow().Gather(At::CENTER);
    Image& silhouette = Kit::Icon(*_hiddenOverlay, _enemy.Icon(), PORTRAIT);
    silhouette.color = Color::Hex(0x000000, 0.55f);
    Kit::Icon(silhouette, "icons/ui/lock", 40).Place(At::CENTER);
    Kit::Caption(*_hiddenOverlay, "Enemies/Covered", Theme::NOTE).Align(At::CENTER);
}

// Looks in the spawn table of the enemy's own world. A world without a table, or a row with weight
// 0, leaves the kind covered.
bool EnemyOverviewSlot::IsSpawning() const {
    const WorldEnemyTableSO* table = WorldManager::Instance()->GetWorld(_enemy.world)->worldEnemyTableSO;
    return table && std::ranges::any_of(table->lootDropTable.lootDropItems, [this](const auto& row) {
               return row.item->enemyType == _enemy.enemyType && row.probabilityWeight > 0;
           });
}

void EnemyOverviewSlot::UpdateUI() {
    // A boss is never covered, whether or not its world's table lists it.
    const bool covered = !_enemy.isBoss && !IsSpawning();
    _hiddenOverlay->SetVisible(covered);
    _face->SetVisible(!covered);
    if (covered) {
        return;
    }
    _nameUI->SetText(EnemyManager::Instance()->GetEnemyLocalizedName(_enemy.enemyType));
    // One attack's damage divided by the seconds needed to charge it: 30 damage every 1.5 seconds
    // reads as 20 Dps. EnemyTemplate::Members requires a charge time above 0, which this division
    // relies on.
    _damageValueUI->SetText(
        Extensions::ToStringFormatted(_enemy.DamageScaled(_enemy.world) / _enemy.timeToAttack, true, 2) + " Dps");
    _hpValueUI->SetText(Extensions::ToStringFormatted(_enemy.HealthScaled(_enemy.world), true, 2));
    _expUI->SetText(fmt::format("{} Exp", _enemy.xp));
    ListDrops();
}

void EnemyOverviewSlot::ListDrops() {
    // The list is rebuilt on each update; without clearing it first, the drops would pile up each
    // time the card is enabled.
    _drops->Clear();
    // The equipment chance is shown as stored. Item chances below are multiplied by the cauldron's
    // factor: 0.1 with a factor of 1.5 reads as 15%.
    AddChance(*_drops, "icons/menu/equipment", _enemy.drops->EquipmentDrops().dropChance);
    for (const auto& row : _enemy.drops->ItemDrops().lootDropItems) {
        // A row may hold no item; it gets no entry.
        if (row.item.SO) {
            AddChance(*_drops, row.item.SO->icon,
                      row.item.dropChance * CauldronController::Instance()->ItemDropChanceFactor());
        }
    }
}

}  // namespace soulstride
