#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

/// Turns a touch into a jump. Letting go early, a fight or mining cuts the rise short.
class JumpController final : public Component, public Single<JumpController> {
public:
    void PreventJumping(bool state) { _preventJumping = state; }

private:
    void Tick() override;
    bool WantsToJump() const;
    static bool IsRiseCut();

    bool _preventJumping = false;
};

}  // namespace soulstride
