/*
 * Loads the hero's tuning from its asset and ties each key to a field, with requirements on the
 * values that the jump and the footsteps depend on.
 */
#include "run/hero/HeroTuning.h"

#include "engine/data/Assets.h"

namespace soulstride {

HeroTuning& HeroTuning::Load() {
    return Assets().Load<HeroTuning>("run/hero");
}

void HeroTuning::Members(Record& record) {
    record("bodySize", bodySize);
    record("gravity", gravity);
    record("jumpSpeed", jumpSpeed);
    record("jumpShortSpeed", jumpShortSpeed);
    record("groundReach", groundReach);
    record("coyoteTime", coyoteTime);
    record("footsteps", footsteps);
    record("jumping", jumping);
    record("landing", landing);
    record("outline", outline);
    record("trail", trail);
    // With the short speed above 0 and no higher than the full one, a cut jump still rises, but
    // never faster than at take-off.
    record.Require(gravity > 0 && jumpShortSpeed > 0 && jumpShortSpeed <= jumpSpeed, "the hero couldn't jump and land");
    // PlayerAnimationEvents indexes this list and takes a remainder by its size, which an empty
    // list would turn into a division by zero.
    record.Require(!footsteps.empty(), "there are no footsteps");
}

void HeroTuning::Trail::Members(Record& record) {
    record("timeBetweenSpawns", timeBetweenSpawns);
    record("startAlpha", startAlpha);
    record("targetAlpha", targetAlpha);
    record("fadeOutSpeed", fadeOutSpeed);
    record("horizontalMoveSpeedModifier", horizontalMoveSpeedModifier);
    record("color", color);
}

}  // namespace soulstride
