#pragma once

#include <string>

#include "engine/graphics/Sprite.h"
#include "items/alchemy/AlchemyPoints.h"

namespace soulstride {

/// The names are keys in the save.
enum class AlchemyUpgrade {
    Forest_IncreaseSouls,
    Forest_IncreaseCps,
    Forest_CoastItemsGrantForestPoints,
    Forest_OfflineForestPoints,
    Forest_IncreaseOfflineKills,
    Coast_ReduceForestEnemyHp,
    Coast_CavernItemsGrantCoastPoints,
    Coast_OfflineCoastPoints,
    Coast_GettingItemsGrantPoints,
    Cavern_ReduceCoastEnemyHp,
    Cavern_OfflineCavernPoints,
};

/// One of alchemy's upgrades: a file under `assets/data/AlchemyUpgrades/`.
struct AlchemyUpgradeSO {
    AlchemyUpgrade upgrade = AlchemyUpgrade::Forest_IncreaseSouls;
    /// The key of its text.
    std::string description;
    Sprite icon;
    int maxCount = 0;
    /// Percent, or points per hour.
    float valuePerCount = 0;
    bool isPercentage = false;
    AlchemyPointsType currency = AlchemyPointsType::FOREST;
    int basePrice = 0;
    float priceIncPerCount = 1;

    /// Of the next one, when `count` are bought. Saturates.
    int Price(int count) const;
    std::string BonusAsPercentageText(int count) const;

    void Members(Record& record);
};

}  // namespace soulstride
