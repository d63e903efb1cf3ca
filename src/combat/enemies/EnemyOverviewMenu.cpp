/*
 * Shows the enemies of each world as cards under a heading with the world's level. OnCreated only
 * adds the button that opens the page. OnEnabled builds the sections on the first visit and
 * refreshes their headings on every visit, through the label pointers kept in the section list.
 */
#include "combat/enemies/EnemyOverviewMenu.h"

#include <fmt/format.h>
#include <algorithm>

#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/EnemyOverviewSlot.h"
#include "combat/levels/EnemyLevelController.h"
#include "core/helpers/Extensions.h"
#include "run/worlds/WorldManager.h"
#include "ui/kit/Kit.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

namespace {

/// From the least to the most rewarding, which is also the order in which the player meets them.
std::vector<const EnemyTemplate*> EnemiesOf(WorldName world) {
    // This is a copy of the registry's list, so filtering and sorting leave the registry as it
    // was.
    auto enemies = EnemyManager::Instance()->GetAllTemplates();
    std::erase_if(enemies, [world](const EnemyTemplate* kind) { return kind->world != world; });
    // Kinds with equal experience keep the order in which the registry holds them.
    std::ranges::stable_sort(enemies, {}, &EnemyTemplate::xp);
    return enemies;
}

}  // namespace

void EnemyOverviewMenu::OnCreated() {
    // The button sits in the header of the worlds page, so it can be used before this menu has
    // been built.
    const Kit::LabeledButton open = Kit::PriceButton(TabMenu::Instance()->Header(MenuPage::WORLDS), "EnemiesButton",
                                                     "icons/menu/enemies", Kit::Tone::NEUTRAL);
    open.label->SetKey("Enemies/Open");
    open.button->onClick.Subscribe(this, [] { TabMenu::Instance()->Show(MenuPage::ENEMIES); });
}

/// The cards are built at the first visit, which the player may never pay.
void EnemyOverviewMenu::OnEnabled() {
    // The list doubles as the mark that the page is built; without this check each visit would add
    // the sections again.
    if (_sections.empty()) {
        Widget& list = Kit::List(*GetObject().Get<Widget>(), "Enemies");
        for (const WorldName world : {WorldName::FOREST, WorldName::COAST, WorldName::CAVERN}) {
            AddSection(list, world);
        }
    }
    UpdateUI();
}

void EnemyOverviewMenu::AddSection(Widget& list, WorldName world) {
    Widget& heading = Kit::Across(list, 12, WorldManager::GetQualifiedWorldName(world)).Height(52).Padding(8, 0);
    Kit::Icon(heading, World::Load(world).icon);
    Text& title = Kit::Label(heading, Theme::LABEL.Sized(30).Colored(Theme::GOLD));
    Kit::Spacer(heading);
    // Keeps the two labels whose text changes, so that UpdateUI can rewrite them without building
    // the heading anew.
    _sections.push_back({world, &title, &Kit::Label(heading, Theme::NOTE)});

    Widget& cards = list.Add("Cards").Grid(3, Theme::GAP);
    // The cards are made once per world, and each slot gets its template here.
    for (const EnemyTemplate* kind : EnemiesOf(world)) {
        Kit::Card(cards, kind->name).GetObject().Add<EnemyOverviewSlot>(*kind);
    }
}

void EnemyOverviewMenu::UpdateUI() {
    for (const auto& [world, titleUI, maxEnemyLevelUI] : _sections) {
        const LargeNumber level = WorldManager::Instance()->GetWorld(world)->level;
        const LargeNumber maxLevel = EnemyLevelController::Instance()->GetMaxEnemyLevel(world);
        // A world named Forest at level 12 reads "Forest [Lv. 12]". Both texts are made at each
        // visit, since the levels may have risen since the last one.
        titleUI->SetText(fmt::format("{} [Lv. {}]", WorldManager::GetLocalizedWorldName(world), level.ToString()));
        maxEnemyLevelUI->SetText(Localize("MaxEnemyLevel") + ": " + Extensions::ToStringFormatted(maxLevel, true, 2));
    }
}

}  // namespace soulstride
