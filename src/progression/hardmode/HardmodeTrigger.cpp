/*
 * Starts the prepared run when the hero's own body collider touches the line; other colliders
 * change nothing.
 */
#include "progression/hardmode/HardmodeTrigger.h"

#include "progression/hardmode/HardmodeController.h"
#include "run/hero/Player.h"

namespace soulstride {

void HardmodeTrigger::OnContactBegin(Collider& other) {
    if (&other == Player::Instance()->BodyCollider()) {
        HardmodeController::Instance()->StartHardmode();
    }
}

}  // namespace soulstride
