#pragma once

#include "engine/data/Assets.h"

namespace soulstride {

/// `assets/data/run/camera.json`. Places on the screen are shares of the view, from its bottom left corner.
struct CameraTuning {
    /// Where the hero runs; `screenYMax` applies high above the ground.
    float screenX = 0.3f;
    float screenYMin = 0.2f;
    float screenYMax = 0.2f;
    /// The hero's weight against the anchor's 1, which grows with the distance between them.
    float playerWeightDefault = 1;
    float playerWeightMax = 1;
    float playerWeightMinDistance = 0;
    float playerWeightMaxDistance = 1;
    /// The fight's view: its width in world units, and where it holds the hero.
    float battleViewWidth = 28;
    Vec2 battleScreenPosition{};
    /// Seconds. Slow, so that a fight that begins in mid-air doesn't jerk the view.
    float battleDamping = 0;

    static CameraTuning& Load() { return Assets().Load<CameraTuning>("run/camera"); }

    void Members(Record& record) {
        record("screenX", screenX);
        record("screenYMin", screenYMin);
        record("screenYMax", screenYMax);
        record("playerWeightDefault", playerWeightDefault);
        record("playerWeightMax", playerWeightMax);
        record("playerWeightMinDistance", playerWeightMinDistance);
        record("playerWeightMaxDistance", playerWeightMaxDistance);
        record("battleViewWidth", battleViewWidth);
        record("battleScreenPosition", battleScreenPosition);
        record("battleDamping", battleDamping);
        record.Require(playerWeightMaxDistance > 0 && battleViewWidth > 0, "a distance or width isn't above 0");
    }
};

}  // namespace soulstride
