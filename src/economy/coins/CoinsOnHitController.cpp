/*
 * Keeps a running sum of the active nodes' coins per hit as the tree reports changes, and applies
 * the wallet's coin bonus on each read.
 */
#include "economy/coins/CoinsOnHitController.h"

#include "economy/wallet/CurrencyController.h"
#include "progression/tree/GraphManager.h"

namespace soulstride {

void CoinsOnHitController::OnCreated() {
    GraphManager::Instance()->Watch<NodeEffect_CoinsOnHit>(this, [this](const auto& effect, bool active) {
        // A deactivated node takes back what it added, so going from 5 on to 5 off ends where it
        // began.
        _coinsPerHit += active ? effect.coinsPerHit : -effect.coinsPerHit;
    });
}

LargeNumber CoinsOnHitController::CoinsPerHit() const {
    return CurrencyController::WithCoinBonus(_coinsPerHit);
}

}  // namespace soulstride
