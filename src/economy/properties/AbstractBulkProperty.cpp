/*
 * Ties a purchasable level count to a modified value: every new count, bought or loaded, goes
 * through SetCount, which updates the base value and thereby the modifiers' result. Prices depend
 * on the chosen bulk size and, for the largest bulk, on the coins held. The UI event follows
 * changes of count, bulk size and feature state; coins are read anew on each query.
 */
#include "economy/properties/AbstractBulkProperty.h"

#include <algorithm>
#include <limits>

#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "economy/properties/BlockingProperty.h"
#include "economy/properties/BulkButtonController.h"
#include "economy/properties/BulkHelper.h"
#include "economy/properties/CpsProperty.h"
#include "economy/properties/CritChanceProperty.h"
#include "economy/properties/PlayerDamageProperty.h"
#include "economy/properties/PlayerHealthProperty.h"
#include "economy/properties/SoulsProperty.h"
#include "economy/statistics/Statistics.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/data/Assets.h"
#include "progression/tree/GraphManager.h"

namespace soulstride {

namespace {

// Serves both as the limit for saved counts and as the mark of an affordable number too large for
// an int.
constexpr int MOST_LEVELS = std::numeric_limits<int>::max();
/// What one purchase gives when the coins cover more levels than can be counted.
constexpr int OVERSIZED_BULK = 9999;

}  // namespace

void AbstractBulkProperty::SaveData::Members(Record& record) {
    record("propertyCurrentCount", propertyCurrentCount);
    record.Require(propertyCurrentCount >= 0 && propertyCurrentCount <= MOST_LEVELS, "the level count is out of range");
}

std::vector<AbstractBulkProperty*> AbstractBulkProperty::All() {
    return {PlayerDamageProperty::Instance(), PlayerHealthProperty::Instance(), CpsProperty::Instance(),
            CritChanceProperty::Instance(),   BlockingProperty::Instance(),     SoulsProperty::Instance()};
}

AbstractBulkProperty::AbstractBulkProperty(std::string_view tuning, EquipmentStats flatStat, EquipmentStats percentStat)
    : AbstractModifierBehaviour(flatStat, percentStat), bulkProperty(Assets().Load<BulkProperty>(tuning)) {
    // Gives the value a correct start for level counts that no save replaces.
    SetBaseValue(bulkProperty.Value());
}

void AbstractBulkProperty::OnCreated() {
    // Without this call, the hero's equipment would not be followed.
    AbstractModifierBehaviour::OnCreated();
    BulkButtonController::Instance()->onBulkSizeChanged.Subscribe(this, &AbstractBulkProperty::OnBulkChanged);
    GraphManager::Instance()->WatchFeature(this, bulkProperty.unlockFeature, [this](bool unlocked) {
        _isFeatureUnlocked = unlocked;
        UpdateUI.Raise();
    });
    GetObject().Get<SaveComponent>()->Bind(this, &AbstractBulkProperty::OnSave, &AbstractBulkProperty::OnLoad);
    SaveSystem::Instance()->onDataPassed.Subscribe(this, &AbstractBulkProperty::OnDataPassed);
}

void AbstractBulkProperty::OnDataPassed() {
    // The saved count is taken out, so it is applied once per load.
    if (const auto data = std::exchange(_saveData, std::nullopt)) {
        SetCount(data->propertyCurrentCount);
    }
}

void AbstractBulkProperty::OnBulkChanged(BulkSize size) {
    _bulkSize = size;
    UpdateUI.Raise();
}

LargeNumber AbstractBulkProperty::GetModifiedValue() const {
    // The bonus multiplies the finished result instead of joining the percent modifiers: 0.2 from
    // equipment and a bonus of 0.5 give 1.2 × 1.5 = 1.8, not 1.7.
    return ModifiedValue() * (1 + BonusValuePercentage());
}

int AbstractBulkProperty::GetBulkSizeInt() const {
    return _bulkSize == BulkSize::MAX ? GetMaxBulkSize() : GetBulkCount(_bulkSize);
}

int AbstractBulkProperty::GetMaxBulkSize() const {
    const LargeNumber coins = CurrencyController::Instance()->Coins();
    const int levels = BulkHelper::GetMaxNumberOfAffordableBuildings(bulkProperty, coins).ToInt();
    // At least 1, so that a price can be shown when not even one level is affordable; CanPurchase
    // then refuses it. Thus 0 becomes 1, 37 stays 37, and the int's maximum becomes 9999.
    return levels == MOST_LEVELS ? OVERSIZED_BULK : std::max(levels, 1);
}

LargeNumber AbstractBulkProperty::GetPrice() const {
    return BulkHelper::GetBulkPurchaseCost(bulkProperty, GetBulkSizeInt());
}

bool AbstractBulkProperty::CanPurchase() const {
    const LargeNumber price = GetPrice();
    // A price of 0 never counts as purchasable, even with no coins.
    return price > 0 && price <= CurrencyController::Instance()->Coins();
}

bool AbstractBulkProperty::Buy(int levels) {
    // Set by the callback through a reference, so the result depends on Purchase running it before
    // it returns.
    bool bought = false;
    CurrencyController::Instance()->Purchase(
        BulkHelper::GetBulkPurchaseCost(bulkProperty, levels), Currency::COINS, [&] {
            // The single price is read before SetCount, which would move it on to a later level.
            Statistics::Instance()->UpdateHighestPurchaseCost(PropertyType(),
                                                              BulkHelper::GetSinglePurchaseCost(bulkProperty));
            Statistics::Instance()->UpdateHighestPropertyCount(PropertyType(), GetCurrentCount());
            SetCount(GetCurrentCount() + levels);
            bought = true;
        });
    return bought;
}

void AbstractBulkProperty::SetCount(LargeNumber count) {
    bulkProperty.SetCount(count);
    // The value is derived from the count, so the count must be set first. Setting the base also
    // re-applies the modifiers, so the UI event below finds everything current.
    SetBaseValue(bulkProperty.Value());
    UpdateUI.Raise();
}

}  // namespace soulstride
