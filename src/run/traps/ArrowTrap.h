#pragma once

#include "engine/effects/Effect.h"
#include "engine/scene/Object.h"
#include "run/segments/IResettable.h"

namespace soulstride {

/// Fires one projectile in a pass, toward its own left, when it notices the hero.
class ArrowTrap final : public Component, public IResettable {
public:
    struct Settings {
        /// World units.
        float triggerRange = 0;
        /// Looks along its line of fire instead of all around.
        bool useRaycastDetection = false;
        /// World units a second.
        float bulletSpeed = 0;
        float damagePercent = 0;
    };

    explicit ArrowTrap(Settings settings) : _settings(settings) {}

    void Shoot();
    void OnLevelSegmentReset() override { _hasShot = false; }

private:
    void Tick() override;
    void OnDisabled() override;
    bool NoticesHero() const;

    Settings _settings;
    bool _hasShot = false;
    Handle<Object> _bullet;
    Effect _shootingFeedbacks{"run/arrow_shot"};
};

}  // namespace soulstride
