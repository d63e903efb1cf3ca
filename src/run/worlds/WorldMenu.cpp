/*
 * Builds one slot per listed world, once, and from then on only shows, hides and refreshes them in
 * UpdateUI. The Death Realm gets no slot.
 */
#include "run/worlds/WorldMenu.h"

#include "run/worlds/WorldController.h"
#include "run/worlds/WorldManager.h"
#include "run/worlds/WorldMenuSlot.h"
#include "ui/kit/Kit.h"

namespace soulstride {

void WorldMenu::OnCreated() {
    Widget& list = Kit::List(*GetObject().Get<Widget>(), "Container");
    for (const WorldName name : {WorldName::FOREST, WorldName::COAST, WorldName::CAVERN}) {
        Widget& row = Kit::Row(list, WorldManager::GetQualifiedWorldName(name) + "Slot");
        _slots[name] = &row.GetObject().Add<WorldMenuSlot>(name);
    }
    _moreToUnlock = &Kit::Inset(list, "MoreToUnlock").Row(16).Gather(At::CENTER).Height(Theme::ROW_HEIGHT);
    Kit::Icon(*_moreToUnlock, "icons/ui/lock");
    Kit::Caption(*_moreToUnlock, "Worlds/MoreToUnlock", Theme::NOTE.Sized(24));
}

void WorldMenu::UpdateUI() {
    const auto* worlds = WorldController::Instance();
    bool allListed = true;
    for (const auto& [name, slot] : _slots) {
        // The current world stays listed even while it is locked. With only the Forest unlocked
        // and the hero in it, Coast and Cavern are hidden and the lock hint shows.
        const bool listed = worlds->IsUnlocked(name) || name == worlds->GetCurrentWorld();
        slot->GetObject().SetActive(listed);
        if (listed) {
            // Hidden slots keep their old texts; they are refreshed on the first update that lists
            // them.
            slot->UpdateUI();
        }
        allListed = allListed && listed;
    }
    _moreToUnlock->SetVisible(!allListed);
}

}  // namespace soulstride
