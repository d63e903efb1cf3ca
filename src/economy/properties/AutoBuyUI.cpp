/*
 * Builds one hidden badge for each property type and later plays the flash of the one that is
 * asked for.
 */
#include "economy/properties/AutoBuyUI.h"

#include "economy/properties/PropertyLook.h"
#include "engine/data/Enums.h"
#include "ui/kit/Kit.h"

namespace soulstride {

void AutoBuyUI::OnCreated() {
    for (const BulkPropertyType type : EnumValues<BulkPropertyType>()) {
        Widget& badge = GetObject().Get<Widget>()->Add(LookOf(type).name).Size(48, 48);
        Kit::DiscIcon(badge, LookOf(type).icon, 48);
        Kit::Icon(badge, "icons/ui/arrow_up", 24).Place(At::BOTTOM_RIGHT, {4, 4});
        badge.SetVisible(false);
        // Indexing creates the entry, and with it an effect of its own, so several badges can
        // flash independently.
        _badges[type].object = &badge.GetObject();
    }
}

void AutoBuyUI::ShowIcon(BulkPropertyType property) {
    // A type without a badge is ignored.
    if (const auto found = _badges.find(property); found != _badges.end()) {
        found->second.flash.Play(*found->second.object);
    }
}

}  // namespace soulstride
