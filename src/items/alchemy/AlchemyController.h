#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "items/alchemy/AlchemyUpgradeSO.h"

namespace soulstride {

struct InventoryArgs;
struct ItemQuantityData;
struct ItemSO;
struct OfflineProgressArgs;

/// Alchemy turns what enemies drop into points of three worlds, and points into lasting upgrades. This holds the
/// balances and the upgrades' counts, and tells other features their factors. Whoever changes something saves.
class AlchemyController final : public Component, public Single<AlchemyController> {
public:
    struct SaveData {
        AlchemyPoints points;
        /// Keyed by the upgrades' names, in the order of their values. A name that this version doesn't know is
        /// skipped.
        struct Counts {
            std::map<AlchemyUpgrade, int> byUpgrade;

            void Members(Record& record);
        } upgradeDict;

        void Members(Record& record);
    };

    Event<> OnPurchasedUpgrade;

    AlchemyPoints GetTotalPoints() const { return _points; }
    /// What one of the item is worth, with the upgrades that carry points over from a later world.
    AlchemyPoints CalculatePoints(const ItemSO& item) const;
    /// Takes the items and pays their worth, or does nothing unless all are held.
    bool ConvertItems(const std::vector<ItemQuantityData>& items);
    /// All or nothing.
    bool TrySpend(const AlchemyPoints& price);

    const std::vector<AlchemyUpgradeSO*>& Upgrades() const { return _upgradeSOList; }
    int GetUpgradeCount(const AlchemyUpgradeSO& upgradeSO) const;
    bool TryPurchaseUpgrade(const AlchemyUpgradeSO& upgradeSO);

    float GetBonusSoulsFactor() const { return 1 + Share(AlchemyUpgrade::Forest_IncreaseSouls); }
    float GetBonusCpsFactor() const { return 1 + Share(AlchemyUpgrade::Forest_IncreaseCps); }
    float GetBonusOfflineKillCountFactor() const { return 1 + Share(AlchemyUpgrade::Forest_IncreaseOfflineKills); }
    float GetForestEnemyHpReductionFactor() const { return 1 - Share(AlchemyUpgrade::Coast_ReduceForestEnemyHp); }
    float GetCoastEnemyHpReductionFactor() const { return 1 - Share(AlchemyUpgrade::Cavern_ReduceCoastEnemyHp); }

private:
    void OnCreated() override;
    void OnItemAdded(const InventoryArgs& gain);
    void OnOfflineProgress(const OfflineProgressArgs& absence);
    /// The value per count times the count; 0 without an asset, which is an error if the upgrade has a `logName`.
    float Value(AlchemyUpgrade upgrade, std::string_view logName = {}) const;
    float Share(AlchemyUpgrade upgrade, std::string_view logName = {}) const { return Value(upgrade, logName) / 100; }

    SaveData OnSave() { return {_points, {_upgradeDict}}; }
    void OnLoad(std::optional<SaveData> data) { _saveData = std::move(data); }
    void OnDataPassed();

    AlchemyPoints _points;
    std::map<AlchemyUpgrade, int> _upgradeDict;
    std::vector<AlchemyUpgradeSO*> _upgradeSOList;
    std::optional<SaveData> _saveData;
};

}  // namespace soulstride
