/*
 * Derives stars and progress from a level count, and reads and checks the tuning that this relies
 * on.
 */
#include "economy/properties/BulkProperty.h"

#include "engine/data/Record.h"

namespace soulstride {

void BulkProperty::SetCount(LargeNumber count) {
    currentCount = count;
    bonusCount = 0;
    bonusProgress = count.ToDouble();
    // Each star's levels are taken off before the star is counted, as the limit depends on the
    // count. With limits of 25, then 30, 60 levels leave 35, then 5: two stars and a progress of
    // 5.
    while (bonusProgress >= BonusLimit()) {
        bonusProgress -= BonusLimit();
        ++bonusCount;
    }
}

void BulkProperty::Members(Record& record) {
    const auto tuned = [&record](std::string_view key, LargeNumber& member) {
        double plain = member.ToDouble();
        record(key, plain);
        member = plain;
    };
    record("propertyType", propertyType);
    record("unlockFeature", unlockFeature);
    tuned("initialPrice", initialPrice);
    tuned("priceIncPercentage", priceIncPercentage);
    tuned("initialValue", initialValue);
    tuned("valuePerCount", valuePerCount);
    record("bonusBaseLimit", bonusBaseLimit);
    record("bonusLimitPerCount", bonusLimitPerCount);
    record("bonusPercentagePerStar", bonusPercentagePerStar);
    record.Require(initialPrice > 0 && priceIncPercentage > 1, "prices must be above 0, and rise");
    // A limit of 0 would keep the loop in `SetCount` running forever.
    record.Require(bonusBaseLimit >= 1 && bonusLimitPerCount >= 0, "every star must take at least one level");
}

}  // namespace soulstride
