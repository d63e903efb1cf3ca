#pragma once

#include "economy/modifiers/AbstractModifierBehaviour.h"
#include "engine/graphics/Curve.h"

namespace soulstride {

/// What one coin is worth. Once the streak is unlocked, every coin collected since the game was started raises that a
/// little.
class CoinController final : public AbstractModifierBehaviour, public Single<CoinController> {
public:
    /// `assets/data/economy/coin_streak.json`.
    struct Tuning {
        /// The most that the streak adds, as a fraction.
        float maxBonusPercentage = 0;
        /// From the streak's progress, 0 to 1, to its share of that.
        Curve bonusFactorCurve;

        static Tuning& Load();
        void Members(Record& record);
    };

    CoinController();

    LargeNumber CoinValue() const;
    /// The streak's factor.
    float BonusFactor() const { return _bonusFactor; }
    /// Call it before pricing the coins.
    void IncBonusFactor(int numberCoinsCollected);

private:
    int _coinCounter = 0;
    float _bonusFactor = 1;
};

}  // namespace soulstride
