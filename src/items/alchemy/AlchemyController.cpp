/*
 * Keeps the balances and upgrade counts, pays points in for converted items, found items and
 * offline hours, and takes prices out. Bonuses come down to `Value`, which multiplies an asset's
 * value by the count in `_upgradeDict`. `OnCreated` has to run first, as it fills that map and the
 * asset list. Loaded data waits in `_saveData` until `onDataPassed` puts it into force.
 */
#include "items/alchemy/AlchemyController.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/helpers/Helper.h"
#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "items/inventory/Inventory.h"
#include "progression/offline/OfflineProgressController.h"

namespace soulstride {

using enum AlchemyUpgrade;

// Each count stands under its enumerator's name, so renaming an enumerator changes its key in the
// save.
void AlchemyController::SaveData::Counts::Members(Record& record) {
    for (const AlchemyUpgrade upgrade : EnumValues<AlchemyUpgrade>()) {
        record(std::string(EnumName(upgrade)), byUpgrade[upgrade]);
        record.Require(byUpgrade[upgrade] >= 0, "a count is negative");
    }
}

void AlchemyController::SaveData::Members(Record& record) {
    record("alchemyPointsForest", points.forest);
    record("alchemyPointsCoast", points.coast);
    record("alchemyPointsCavern", points.cavern);
    record("upgradeDict", upgradeDict);
    record.Require(points.Covers({}), "a balance is negative");
}

void AlchemyController::OnCreated() {
    _upgradeSOList = Helper::GetResources<AlchemyUpgradeSO>("AlchemyUpgrades");
    std::ranges::stable_sort(_upgradeSOList, {}, &AlchemyUpgradeSO::upgrade);
    // Gives every upgrade an entry, which `TryPurchaseUpgrade` and `OnDataPassed` rely on, as
    // neither adds one.
    for (const AlchemyUpgrade upgrade : EnumValues<AlchemyUpgrade>()) {
        _upgradeDict[upgrade] = 0;
    }
    GetObject().Get<SaveComponent>()->Bind(this, &AlchemyController::OnSave, &AlchemyController::OnLoad);
    SaveSystem::Instance()->onDataPassed.Subscribe(this, &AlchemyController::OnDataPassed);
    Inventory::Instance()->onItemAdded.Subscribe(this, &AlchemyController::OnItemAdded);
    OfflineProgressController::Instance()->OnOfflineProgress.Subscribe(this, &AlchemyController::OnOfflineProgress);
}

// The shares apply to the item's own values and don't chain: cavern points carry into coast, but
// not on into forest. With 10 coast points and a forest share of 0.2, an item pays 2 extra forest
// points and still its 10 coast points.
AlchemyPoints AlchemyController::CalculatePoints(const ItemSO& item) const {
    const float toForest = Share(Forest_CoastItemsGrantForestPoints, "coastItemsGrantForestPointsUpgrdade");
    const float toCoast = Share(Coast_CavernItemsGrantCoastPoints, "cavernItemsGrantCoastPointsUpgrade");
    return {item.alchemyPointsForest + item.alchemyPointsCoast * toForest,
            item.alchemyPointsCoast + item.alchemyPointsCavern * toCoast, item.alchemyPointsCavern};
}

bool AlchemyController::ConvertItems(const std::vector<ItemQuantityData>& items) {
    Inventory& inventory = *Inventory::Instance();
    if (!inventory.HasItems(items)) {
        return false;
    }
    for (const auto& [name, quantity] : items) {
        if (const ItemSO* item = Inventory::GetItemSO(name); inventory.RemoveItem(item, quantity)) {
            _points += CalculatePoints(*item) * static_cast<float>(quantity);
        }
    }
    return true;
}

bool AlchemyController::TrySpend(const AlchemyPoints& price) {
    if (!_points.Covers(price)) {
        return false;
    }
    _points += price * -1;
    return true;
}

int AlchemyController::GetUpgradeCount(const AlchemyUpgradeSO& upgradeSO) const {
    const auto entry = _upgradeDict.find(upgradeSO.upgrade);
    return entry == _upgradeDict.end() ? 0 : entry->second;
}

// The price is taken at the count before the increment. The limit is tested before `TrySpend`, so
// a maxed upgrade costs nothing, and the event comes last, so listeners find the new count and
// balance.
bool AlchemyController::TryPurchaseUpgrade(const AlchemyUpgradeSO& upgradeSO) {
    const auto entry = _upgradeDict.find(upgradeSO.upgrade);
    if (entry == _upgradeDict.end()) {
        Log::Warning("Alchemy upgrade key not found!");
        return false;
    }
    int& count = entry->second;
    const auto price = AlchemyPoints::Of(upgradeSO.currency, static_cast<float>(upgradeSO.Price(count)));
    if (count >= upgradeSO.maxCount || !TrySpend(price)) {
        return false;
    }
    ++count;
    OnPurchasedUpgrade.Raise();
    return true;
}

// Without the upgrade the share is 0 and nothing is added. Three items worth 2 forest points each,
// at a share of 0.05, add 0.3.
void AlchemyController::OnItemAdded(const InventoryArgs& gain) {
    const float share = Share(Coast_GettingItemsGrantPoints, "gettingItemsGrantPointsUpgrade");
    _points += CalculatePoints(*gain.item) * static_cast<float>(gain.amount) * share;
}

// The upgrades' values are points per hour here, not percentages, hence `Value` and not `Share`. A
// negative absence counts as 0.
void AlchemyController::OnOfflineProgress(const OfflineProgressArgs& absence) {
    const AlchemyPoints perHour{Value(Forest_OfflineForestPoints, "offlineForestPoints"),
                                Value(Coast_OfflineCoastPoints, "offlineCoastPointsSO"),
                                Value(Cavern_OfflineCavernPoints, "offlineCavernPointsUpgrade")};
    _points += perHour * std::max(0.0f, static_cast<float>(absence.secondsPassed / 3600));
}

float AlchemyController::Value(AlchemyUpgrade upgrade, std::string_view logName) const {
    const auto asset = std::ranges::find(_upgradeSOList, upgrade, &AlchemyUpgradeSO::upgrade);
    if (asset != _upgradeSOList.end()) {
        return (*asset)->valuePerCount * static_cast<float>(GetUpgradeCount(**asset));
    }
    if (!logName.empty()) {
        Log::Error(fmt::format("UpgradeSO not found: {}", logName));
    }
    return 0;
}

void AlchemyController::OnDataPassed() {
    // The exchange empties `_saveData`, so a further call without a new load can't put old
    // balances back.
    if (auto data = std::exchange(_saveData, std::nullopt)) {
        _points = data->points;
        for (auto& [upgrade, count] : _upgradeDict) {
            count = data->upgradeDict.byUpgrade[upgrade];
        }
    }
}

}  // namespace soulstride
