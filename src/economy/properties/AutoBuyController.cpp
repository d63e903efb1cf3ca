/*
 * Restores the rows' automatic purchase switches from the preferences at the start, then lets a
 * timer decide when to go through the rows and buy.
 */
#include "economy/properties/AutoBuyController.h"

#include "economy/properties/AbstractBulkProperty.h"
#include "economy/properties/AutoBuyUI.h"
#include "economy/properties/PlayerMenu.h"
#include "economy/properties/PlayerMenuSlot.h"
#include "engine/scene/Clock.h"

namespace soulstride {

// The switches exist only after the slots' `OnCreated`, so this must not run earlier.
void AutoBuyController::OnStarted() {
    for (PlayerMenuSlot* slot : PlayerMenu::Instance()->Slots()) {
        slot->LoadAutoBuyToggle();
    }
}

void AutoBuyController::Tick() {
    _autoBuyTimer += Time().RealDelta();
    if (_autoBuyTimer <= 1) {
        return;
    }
    _autoBuyTimer = 0;
    for (const PlayerMenuSlot* slot : PlayerMenu::Instance()->Slots()) {
        AbstractBulkProperty& property = slot->Property();
        // The purchase comes last because it spends coins: a row that is off or locked must stop
        // the chain before it.
        if (slot->IsAutoBuyOn() && property.IsFeatureUnlocked() && property.TryAutoBuyMaxBulk()) {
            AutoBuyUI::Instance()->ShowIcon(property.PropertyType());
        }
    }
}

}  // namespace soulstride
