#pragma once

#include <optional>
#include <string_view>

#include "economy/modifiers/AbstractModifierBehaviour.h"
#include "economy/properties/BulkProperty.h"
#include "economy/properties/BulkSize.h"

namespace soulstride {

/// One of the hero's six properties: levels bought with coins, one, ten or as many as possible at a time. Levels earn
/// stars, which multiply the value as it is read. Only the level count is saved, and an ascension takes it back to 0.
class AbstractBulkProperty : public AbstractModifierBehaviour {
public:
    struct SaveData {
        LargeNumber propertyCurrentCount;

        void Members(Record& record);
    };

    /// All six, in the order of the hero's page.
    static std::vector<AbstractBulkProperty*> All();

    BulkProperty bulkProperty;
    /// After a purchase, a change of the bulk size or of the lock.
    Event<> UpdateUI;

    /// The value that the game reads.
    virtual LargeNumber GetModifiedValue() const;

    BulkPropertyType PropertyType() const { return bulkProperty.propertyType; }
    bool IsFeatureUnlocked() const { return _isFeatureUnlocked || bulkProperty.unlockFeature == Feature::NONE; }
    LargeNumber ValuePerCount() const { return bulkProperty.valuePerCount; }
    LargeNumber GetCurrentCount() const { return bulkProperty.currentCount; }
    double BonusStarsCount() const { return bulkProperty.bonusCount; }
    /// What the stars add, as a fraction.
    float BonusValuePercentage() const { return static_cast<float>(bulkProperty.BonusPercentage()); }
    double GetBonusProgress() const { return bulkProperty.bonusProgress; }
    double GetBonusBonusLimit() const { return bulkProperty.BonusLimit(); }

    /// The levels of the selected bulk, at least 1, and what exactly those cost.
    int GetBulkSizeInt() const;
    LargeNumber GetPrice() const;
    bool CanPurchase() const;
    /// Buys the selected bulk, if the coins cover it.
    void OnUpgradeButtonClick() { Buy(GetBulkSizeInt()); }
    /// Buys as many levels as the coins cover; false if that is none.
    bool TryAutoBuyMaxBulk() { return Buy(GetMaxBulkSize()); }

    /// Sets the levels, with their stars, free of charge.
    void SetCount(LargeNumber count);
    void ResetOnAscencion() { SetCount(0); }

protected:
    /// `tuning` is a resource path.
    AbstractBulkProperty(std::string_view tuning, EquipmentStats flatStat, EquipmentStats percentStat);

    void OnCreated() override;
    /// For the properties whose levels are percent points: the value with its stars, as a fraction.
    LargeNumber Chance() const { return ModifiedValue() / 100 * (1 + BonusValuePercentage()); }

private:
    /// Tells the listeners, who have all subscribed by now, the first value.
    void OnStarted() override { SetBaseValue(bulkProperty.Value()); }
    void OnBulkChanged(BulkSize size);
    int GetMaxBulkSize() const;
    bool Buy(int levels);

    SaveData OnSave() { return {bulkProperty.currentCount}; }
    void OnLoad(std::optional<SaveData> data) { _saveData = data; }
    void OnDataPassed();

    BulkSize _bulkSize = BulkSize::ONE;
    bool _isFeatureUnlocked = false;
    std::optional<SaveData> _saveData;
};

}  // namespace soulstride
