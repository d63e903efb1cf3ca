#pragma once

#include "economy/properties/AbstractBulkProperty.h"

namespace soulstride {

/// The passive income. It is paid once a second of real time, so also while a menu is open.
class CpsProperty final : public AbstractBulkProperty, public Single<CpsProperty> {
public:
    CpsProperty();

    /// With the soul stones' and alchemy's bonus.
    LargeNumber Cps() const;

private:
    void OnCreated() override;
    void Tick() override;

    float _timer = 0;
};

}  // namespace soulstride
