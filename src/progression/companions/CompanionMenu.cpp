/*
 * Lays out the companions page with two widgets for each companion, a working panel and a hint,
 * and shows one of the two. OnCreated builds both at once and records them in _places; OnEnabled
 * then picks by IsUnlocked.
 */
#include "progression/companions/CompanionMenu.h"

#include "progression/companions/HunterCompanion.h"
#include "progression/companions/MinerCompanion.h"

namespace soulstride {

void CompanionMenu::OnCreated() {
    Widget& row = Kit::Across(*GetObject().Get<Widget>(), Theme::GAP, "Companions").Grow();
    // Both companions are dereferenced here, so they must exist before this page is created.
    AddCompanion(row, *HunterCompanion::Instance(), {"Hunter", "hunter", "icons/stats/damage"});
    AddCompanion(row, *MinerCompanion::Instance(), {"Miner", "miner", "icons/stats/coin_value"});
}

void CompanionMenu::AddCompanion(Widget& row, BaseCompanion& companion, const CompanionSlot::Look& look) {
    Widget& panel = Kit::Card(row, look.name).Column(6).Padding(14, 12).Grow();
    panel.GetObject().Add<CompanionSlot>(companion, look);

    Widget& hint = Kit::Inset(row, look.name + "Hint").Column(18).Padding(60, 20).Gather(At::CENTER).Grow();
    Kit::DiscIcon(hint, "icons/portraits/" + look.figure, 190).color = Theme::LILAC.WithAlpha(0.45f);
    // The name is part of the text's key: "Hunter" gives "Companions/HunterLocked".
    Kit::Caption(hint, "Companions/" + look.name + "Locked", Theme::NOTE.Sized(24)).Align(At::CENTER);
    _places.push_back({&companion, &panel, &hint});
}

// Exactly one widget of each pair is visible afterwards, as both calls ask the same condition.
void CompanionMenu::OnEnabled() {
    for (const auto& [companion, panel, hint] : _places) {
        panel->SetVisible(companion->IsUnlocked());
        hint->SetVisible(!companion->IsUnlocked());
    }
}

}  // namespace soulstride
