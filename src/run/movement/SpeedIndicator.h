#pragma once

#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"

namespace soulstride {

class Image;
class SpeedIndicatorModesUI;
class Text;
class Widget;

/// Shows the speed bonus in the HUD's bottom left corner. Pressing it chooses what becomes of equipment that drops
/// during a boost, or forbids boosts altogether.
class SpeedIndicator final : public Component, public Single<SpeedIndicator> {
public:
    enum class ScrapSpeedMode { AUTO_SCRAP, NO_AUTO_SCRAP, DEACTIVATED };

    ScrapSpeedMode Mode() const { return _mode; }
    void OnPressed();

private:
    void OnCreated() override;
    void OnBonusSpeedChanged(int bonus);
    void UpdateDisplay();

    ScrapSpeedMode _mode = ScrapSpeedMode::AUTO_SCRAP;
    int _speedBonus = 0;
    Widget* _container = nullptr;
    Image* _speedIndicator = nullptr;
    Image* _scrapMetalIcon = nullptr;
    Image* _scrapMetalOffIcon = nullptr;
    SpeedIndicatorModesUI* _speedIndicatorModesUI = nullptr;
    Effect _feedback{"punch"};
};

}  // namespace soulstride
