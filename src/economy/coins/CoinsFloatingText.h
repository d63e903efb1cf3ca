#pragma once

#include <string>

#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"

namespace soulstride {

class Text;
class Widget;
struct LootInfo;

/// Shows, ahead of the hero, how many coins some loot held and what they were worth.
class CoinsFloatingText final : public Component, public Single<CoinsFloatingText> {
public:
    void ShowNormal(const std::string& coins, const std::string& totalValue);

private:
    void OnCreated() override;
    void OnLootDropped(const LootInfo& loot);
    void Show(const std::string& coins, const std::string& totalValue, Effect& feedback);

    Widget* _container = nullptr;
    Text* _coinsUI = nullptr;
    Text* _totalValueUI = nullptr;
    Effect _onEnableFeedbackNormalCoins{"economy/loot_coins"};
    Effect _onEnableFeedbackExtraCoins{"economy/loot_coins_extra"};
};

}  // namespace soulstride
