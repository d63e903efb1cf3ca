/*
 * Refreshes a list screen on enabling unless `_autoShowOnEnable` is off; hiding it without a
 * "Container" child only logs a warning.
 */
#include "ui/menu/AbstractScrollMenu.h"

#include "engine/scene/Log.h"
#include "engine/scene/Object.h"

namespace soulstride {

void AbstractScrollMenu::OnEnabled() {
    if (_autoShowOnEnable) {
        UpdateUI();
    }
}

void AbstractScrollMenu::Hide() {
    if (Object* menuContainer = GetObject().Child("Container")) {
        menuContainer->SetActive(false);
    } else {
        Log::Warning("No menu container found");
    }
}

}  // namespace soulstride
