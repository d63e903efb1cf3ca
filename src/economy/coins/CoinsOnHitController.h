#pragma once

#include "core/numbers/LargeNumber.h"
#include "engine/scene/Component.h"

namespace soulstride {

/// Sums up the coins that the world tree makes every hit pay.
class CoinsOnHitController final : public Component, public Single<CoinsOnHitController> {
public:
    /// With the soul stones' bonus.
    LargeNumber CoinsPerHit() const;

private:
    void OnCreated() override;

    LargeNumber _coinsPerHit;
};

}  // namespace soulstride
