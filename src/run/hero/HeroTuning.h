#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Curve.h"

namespace soulstride {

/// `assets/data/run/hero.json`. Lengths are world units, times seconds.
struct HeroTuning {
    struct Trail {
        float timeBetweenSpawns = 0.1f;
        float startAlpha = 0;
        float targetAlpha = 0;
        float fadeOutSpeed = 1;
        float horizontalMoveSpeedModifier = 1;
        Color color;

        void Members(Record& record);
    };

    Vec2 bodySize{1, 3};
    float gravity = 0;
    /// Upward, at take-off; and at most, once the finger is lifted.
    float jumpSpeed = 0;
    float jumpShortSpeed = 0;
    /// How far below the feet ground still counts as touched.
    float groundReach = 0;
    float coyoteTime = 0;

    /// Clips.
    std::vector<std::string> footsteps;
    std::string jumping;
    std::string landing;

    /// Over the eternal armor's potential.
    Gradient outline;
    Trail trail;

    static HeroTuning& Load();
    void Members(Record& record);
};

}  // namespace soulstride
