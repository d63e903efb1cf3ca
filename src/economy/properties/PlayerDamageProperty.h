#pragma once

#include "economy/properties/AbstractBulkProperty.h"

namespace soulstride {

/// The damage of one ordinary blow.
class PlayerDamageProperty final : public AbstractBulkProperty, public Single<PlayerDamageProperty> {
public:
    PlayerDamageProperty();

    /// With the hunter's, the generators' and the temporary bonus.
    LargeNumber GetModifiedValue() const override;

    /// A class skill's bonus, as a fraction.
    float TempDamagePercentage() const { return _tempDamagePercentage; }
    void SetTempDamagePercentage(float percentage) { _tempDamagePercentage = percentage; }

private:
    float _tempDamagePercentage = 0;
};

}  // namespace soulstride
