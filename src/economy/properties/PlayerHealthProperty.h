#pragma once

#include "economy/properties/AbstractBulkProperty.h"

namespace soulstride {

/// The hero's maximum hit points.
class PlayerHealthProperty final : public AbstractBulkProperty, public Single<PlayerHealthProperty> {
public:
    PlayerHealthProperty();

    /// With the generators' bonus.
    LargeNumber GetModifiedValue() const override;

private:
    void OnCreated() override;
};

}  // namespace soulstride
