#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

/// Ascension: the player gives up the coins, the world levels and the bought properties, and takes the soul stones that
/// the gathered souls pay for.
class AscencionController final : public Component, public Single<AscencionController> {
public:
    /// Not during a hard-mode run: that has borrowed the world's level, and would hand the old one back afterwards.
    static bool MayLowerLevels();
    /// An ascension is no reanimation: it would set the hero down in the Forest without any health.
    static bool IsHeroAlive();

    /// After the reset and its save.
    Event<> onAscended;

    /// Asks first, if the player wants to be asked.
    void OnAscendButtonClick();
    void Ascend();

private:
    static void ResetProperties();
};

}  // namespace soulstride
