#pragma once

#include "economy/properties/AbstractBulkProperty.h"

namespace soulstride {

/// The chance to block an enemy's strike. Its levels and modifiers are in percent points.
class BlockingProperty final : public AbstractBulkProperty, public Single<BlockingProperty> {
public:
    static constexpr float BASE_REDUCTION_FACTOR = 0.5f;

    BlockingProperty();

    /// A fraction of at most 1, plus the temporary bonus.
    LargeNumber GetModifiedValue() const override;

    /// A class skill's bonus, as a fraction.
    float TempBonusBlockChance() const { return _tempBonusBlockChance; }
    void SetTempBonusBlockChance(float chance) { _tempBonusBlockChance = chance; }
    /// The share of a strike that a block absorbs.
    float ReductionFactor() const { return _reductionFactor; }
    void SetReductionFactor(float factor) { _reductionFactor = factor; }

private:
    float _tempBonusBlockChance = 0;
    float _reductionFactor = BASE_REDUCTION_FACTOR;
};

}  // namespace soulstride
