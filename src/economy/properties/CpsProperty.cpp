/*
 * Collects the skill tree's income effects as modifiers and pays the resulting income into the
 * wallet by a timer.
 */
#include "economy/properties/CpsProperty.h"

#include "economy/wallet/CurrencyController.h"
#include "engine/scene/Clock.h"
#include "items/alchemy/AlchemyController.h"
#include "progression/tree/GraphManager.h"

namespace soulstride {

CpsProperty::CpsProperty()
    : AbstractBulkProperty("properties/cps", EquipmentStats::CPS_FLAT, EquipmentStats::CPS_PERCENT) {}

void CpsProperty::OnCreated() {
    AbstractBulkProperty::OnCreated();
    // One handler serves both effect types: a node that turns active adds its modifier, and one
    // that turns inactive takes it away again.
    const auto follow = [this](const IModifier& effect, bool active) {
        active ? AddModifier(effect) : RemoveModifier(effect);
    };
    GraphManager::Instance()->Watch<NodeEffect_CpsFlat>(this, follow);
    GraphManager::Instance()->Watch<NodeEffect_CpsPercentage>(this, follow);
}

void CpsProperty::Tick() {
    _timer += Time().RealDelta();
    if (_timer >= 1) {
        _timer = 0;
        CurrencyController::Instance()->AddGold(Cps());
    }
}

LargeNumber CpsProperty::Cps() const {
    // The page shows this same figure, so a bonus added here is both paid and displayed.
    return CurrencyController::WithCoinBonus(GetModifiedValue()) * AlchemyController::Instance()->GetBonusCpsFactor();
}

}  // namespace soulstride
