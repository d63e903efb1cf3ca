#pragma once

#include "core/numbers/LargeNumber.h"
#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"

namespace soulstride {

class Text;
class Widget;

/// Tallies the coins and souls just collected, each with the bonus that it enjoys, until none have come for a moment.
/// It fills the column on its object.
class CurrencyUI final : public Component {
public:
    /// Seconds of game time that a tally stays after its last pickup.
    static constexpr float TIMER_MAX = 1.6f;

private:
    struct Tally {
        Widget* line = nullptr;
        Text* amountUI = nullptr;
        Text* bonusUI = nullptr;
        LargeNumber amount;
        RoutineHandle expiry;
        Effect feedback{"punch"};
    };

    void OnCreated() override;
    void OnDisabled() override;
    void Build(Tally& tally, std::string name, Sprite icon, Color color);
    void OnCoinsCollected(LargeNumber amount);
    void OnSoulsCollected(LargeNumber amount);
    void Collect(Tally& tally, LargeNumber amount, float bonusFactor, bool showBonus);
    static void Reset(Tally& tally);

    Tally _coins;
    Tally _souls;
};

}  // namespace soulstride
