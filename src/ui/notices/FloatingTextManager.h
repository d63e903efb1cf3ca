#pragma once

#include <string>

#include "engine/effects/FloatingTexts.h"

namespace soulstride {

/// One kind of floating text, with what stands before and after its value.
class FloatingTextSpawner final {
public:
    FloatingTextSpawner(Object& host, const FloatingTexts::Style& style, std::string prefix = {},
                        std::string suffix = {});

    /// `intensity` scales its size; an `icon` replaces the kind's own.
    void Spawn(const std::string& value, Vec2 position, Vec2 direction = {0, 1}, float intensity = 1, Sprite icon = {});
    std::vector<std::string> Showing() const { return _texts.Showing(); }

private:
    FloatingTexts& _texts;
    std::string _prefix;
    std::string _suffix;
};

/// The floating texts that several features share.
class FloatingTextManager final : public Component, public Single<FloatingTextManager> {
public:
    explicit FloatingTextManager(Object& host);

    // These float in the world.
    FloatingTextSpawner& DamageTextSpawner() { return _damage; }
    FloatingTextSpawner& BlockedDamageTextSpawner() { return _blockedDamage; }
    FloatingTextSpawner& ExpTextSpawner() { return _experience; }
    FloatingTextSpawner& LootItemTextSpawner() { return _lootItem; }
    // These float over the interface, from a window pixel (`Widget::ScreenRect`).
    FloatingTextSpawner& OfflineDoubleRewardsCoins() { return _offlineCoins; }
    FloatingTextSpawner& OfflineDoubleRewardsSouls() { return _offlineSouls; }

private:
    FloatingTextSpawner _damage;
    FloatingTextSpawner _blockedDamage;
    FloatingTextSpawner _experience;
    FloatingTextSpawner _lootItem;
    FloatingTextSpawner _offlineCoins;
    FloatingTextSpawner _offlineSouls;
};

}  // namespace soulstride
