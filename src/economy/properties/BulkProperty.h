#pragma once

#include "core/numbers/LargeNumber.h"
#include "economy/properties/BulkPropertyType.h"
#include "progression/features/Feature.h"

namespace soulstride {

/// One purchasable property's tuning, from `assets/data/properties/`, and the levels and stars that it has reached.
struct BulkProperty {
    BulkPropertyType propertyType = BulkPropertyType::DAMAGE;
    /// `NONE` if it can be bought from the start.
    Feature unlockFeature = Feature::NONE;
    LargeNumber initialPrice = 20;
    /// The factor from one level's price to the next one's.
    LargeNumber priceIncPercentage = 1.15f;
    LargeNumber initialValue = 10;
    LargeNumber valuePerCount = 1;
    /// The levels that the first star takes, and how many more each further one takes.
    double bonusBaseLimit = 25;
    double bonusLimitPerCount = 0;
    /// A fraction.
    double bonusPercentagePerStar = 0;

    /// The levels bought in this ascension.
    LargeNumber currentCount;
    /// Stars, and the levels toward the next one.
    double bonusCount = 0;
    double bonusProgress = 0;

    LargeNumber Value() const { return initialValue + currentCount * valuePerCount; }
    double BonusPercentage() const { return bonusCount * bonusPercentagePerStar; }
    double BonusLimit() const { return bonusBaseLimit + bonusCount * bonusLimitPerCount; }
    /// Also works out the stars that so many levels earn.
    void SetCount(LargeNumber count);

    /// The tuning only.
    void Members(Record& record);
};

}  // namespace soulstride
