#pragma once

#include "economy/properties/AbstractBulkProperty.h"

namespace soulstride {

/// The chance of a critical hit. Its levels and modifiers are in percent points.
class CritChanceProperty final : public AbstractBulkProperty, public Single<CritChanceProperty> {
public:
    CritChanceProperty();

    /// A fraction of at most 1, or 2 once the world tree has raised the limit.
    LargeNumber GetModifiedValue() const override;

    /// A class skill's bonus, as a fraction. It counts toward the limit.
    float TempBonusCritChance() const { return _tempBonusCritChance; }
    void SetTempBonusCritChance(float chance) { _tempBonusCritChance = chance; }

private:
    void OnCreated() override;

    float _tempBonusCritChance = 0;
};

}  // namespace soulstride
