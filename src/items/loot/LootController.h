#pragma once

#include <memory>
#include <optional>

#include "core/numbers/LargeNumber.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "items/drops/Quantity.h"

namespace soulstride {

class Destructible;
class Enemy;
class Equipment;
struct DropsSO;
struct ItemSO;
struct PowerUpArgs;

/// What one roll paid.
struct LootInfo {
    /// Only an enemy gives any.
    int xp = 0;
    int coins = 0;
    Quantity coinQuantity = Quantity::NONE;
    LargeNumber totalCoinValue;
    LargeNumber souls;
    std::shared_ptr<Equipment> equipment;
    /// These three serve the offline report; no roll sets `killCount`.
    Sprite enemySprite;
    const Enemy* enemy = nullptr;
    LargeNumber killCount;
    /// The last item that the roll added.
    const ItemSO* lootItem = nullptr;
};

/// Turns a dead enemy, a stomped crate or a simulated kill into coins, equipment, souls and items.
/// Each roll gives nothing for a source without a drop configuration.
class LootController final : public Component, public Single<LootController> {
public:
    /// After the loot of an enemy or a crate.
    Event<const LootInfo&> OnLootDropped;

    /// Also sees to it that the run goes on: at once, or when the dialog for a dropped piece is closed.
    std::optional<LootInfo> GetLoot(const Enemy& enemy);
    std::optional<LootInfo> GetLoot(const Destructible& crate);
    /// Credits the coins, but only records the souls.
    std::optional<LootInfo> GetOfflineLoot(const Enemy& enemy);
    /// True between the drop of a piece and the opening of its dialog.
    bool IsOfferPending() const { return _pendingOffers > 0; }

private:
    enum class Source { ENEMY, CRATE, OFFLINE };

    void OnCreated() override;
    void SetMultiplier(const PowerUpArgs& powerUp, float multiplier);
    static void HandleCoins(DropsSO& drops, LootInfo& loot, Source source);
    static void CountCoins(int coins, Source source);
    static void HandleSouls(DropsSO& drops, LootInfo& loot, Source source);
    void HandleEquipment(DropsSO& drops, LootInfo& loot);
    Routine Offer(std::shared_ptr<Equipment> piece);
    std::shared_ptr<Equipment> RollEquipment(DropsSO& drops) const;
    void HandleItemDrops(DropsSO& drops, LootInfo& loot) const;
    static void HandleCrateItemDrops(DropsSO& drops, LootInfo& loot);

    float _equpimentDropChanceMultiplier = 1;
    float _itemDropChanceMultiplier = 1;
    int _pendingOffers = 0;
};

}  // namespace soulstride
