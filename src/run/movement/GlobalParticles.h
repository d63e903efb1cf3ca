#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

/// Makes the ambient particles on its object fly faster, and draw streaks, while the run is boosted.
class GlobalParticles final : public Component {
public:
    void ShowTrails();
    void HideTrails();
    void UpdateParticleSpeed();
    float SpeedModifier() const;

private:
    void OnCreated() override;
    void OnBonusSpeedChanged(int bonus);
};

}  // namespace soulstride
