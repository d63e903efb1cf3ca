/*
 * Re-evaluates a button's lock when the world, the fight or the gathering changes, and whenever
 * the component is enabled. One reason is enough to lock it.
 */
#include "ui/menu/PreventButtonOnClick.h"

#include "combat/fight/CombatController.h"
#include "engine/widgets/Controls.h"
#include "items/inventory/Inventory.h"
#include "run/hero/Player.h"
#include "run/mining/ResourceNodeController.h"
#include "run/worlds/WorldController.h"

namespace soulstride {

void PreventButtonOnClick::OnCreated() {
    const auto refresh = [this] {
        // Changes that come while this is not running are skipped; `OnEnabled` catches up.
        if (IsRunning()) {
            Evaluate();
        }
    };
    WorldController::Instance()->onWorldChanged.Subscribe(this, refresh);
    CombatController::Instance()->onChangeState.Subscribe(this, refresh);
    ResourceNodeController::Instance()->onChangeState.Subscribe(this, refresh);
}

void PreventButtonOnClick::Evaluate() {
    GetObject().Get<Button>()->SetInteractable(!IsPrevented());
}

bool PreventButtonOnClick::IsPrevented() const {
    // An unset world equals no `WorldName`, so that rule is then off. Death, `preventWhen` and the
    // item have no subscription here: they are read again only at the next evaluation.
    return _rules.preventInWorld == WorldController::Instance()->GetCurrentWorld() ||
           (_rules.preventInCombat && CombatController::Instance()->IsNotState(CombatState::NONE)) ||
           (_rules.preventWhileGathering && ResourceNodeController::Instance()->State() != CollectingState::NONE) ||
           Player::Instance()->IsDead() || (_rules.preventWhen && _rules.preventWhen()) ||
           (_rules.preventIfItemMissing && !Inventory::Instance()->HasItem(*_rules.preventIfItemMissing, 1));
}

}  // namespace soulstride
