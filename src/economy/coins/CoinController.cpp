#include "economy/coins/CoinController.h"

#include "core/numbers/Saturating.h"
#include "economy/energy/EnergyController.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/data/Assets.h"
#include "progression/companions/MinerCompanion.h"
#include "progression/features/FeatureManager.h"

namespace soulstride {

namespace {

/// The coins that bring the streak half way.
constexpr double HALF_STREAK = 20'000;

}  // namespace

CoinController::Tuning& CoinController::Tuning::Load() {
    return Assets().Load<Tuning>("economy/coin_streak");
}

void CoinController::Tuning::Members(Record& record) {
    record("maxBonusPercentage", maxBonusPercentage);
    record("bonusFactorCurve", bonusFactorCurve);
    record.Require(maxBonusPercentage >= 0, "the streak must not lower the coin value");
}

CoinController::CoinController()
    : AbstractModifierBehaviour(EquipmentStats::COIN_VALUE_FLAT, EquipmentStats::COIN_VALUE_PERCENT) {}

LargeNumber CoinController::CoinValue() const {
    return CurrencyController::WithCoinBonus(ModifiedValue()) * _bonusFactor *
           MinerCompanion::Instance()->CoinValueBonusFactor() * EnergyController::Instance()->CoinsMultiplier();
}

void CoinController::IncBonusFactor(int numberCoinsCollected) {
    if (!FeatureManager::Instance()->IsCoinValueMultiplierUnlocked()) {
        return;
    }
    _coinCounter = SaturatingAdd(_coinCounter, numberCoinsCollected);
    const auto progress = static_cast<float>(_coinCounter / (_coinCounter + HALF_STREAK));
    const Tuning& tuning = Tuning::Load();
    _bonusFactor = 1 + tuning.maxBonusPercentage * tuning.bonusFactorCurve.Evaluate(progress);
}

}  // namespace soulstride
