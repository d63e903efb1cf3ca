#include "economy/coins/Coin.h"

#include "economy/coins/CoinController.h"
#include "economy/statistics/Statistics.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/effects/Effect.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "run/hero/Player.h"

namespace soulstride {

namespace {

/// A little larger than the picture, so that a near miss still counts.
constexpr Vec2 REACH{1, 1};
constexpr float TURNS_PER_SECOND = 0.6f;

}  // namespace

void Coin::OnCreated() {
    GetObject().Add<SpriteRenderer>("props/road/coin", SortingLayer::PICKUPS).twirl = TURNS_PER_SECOND;
    GetObject().Add<Collider>("Pickups", Collider::Kind::TRIGGER, REACH);
}

void Coin::OnLevelSegmentReset() {
    GetObject().SetActive(true);
}

void Coin::OnContactBegin(Collider& other) {
    if (&other != Player::Instance()->BodyCollider()) {
        return;
    }
    CoinController::Instance()->IncBonusFactor(1);
    const LargeNumber value = CoinController::Instance()->CoinValue();
    CurrencyController::Instance()->AddGold(value);
    CurrencyController::Instance()->onCoinsCollected.Raise({value});
    Statistics::Instance()->IncCoinsCollectedInWorld(1);
    PlayEffect("economy/coin_pickup", GetObject().WorldPosition());
    GetObject().SetActive(false);
}

}  // namespace soulstride
