#include "run/hero/GroundCheck.h"

#include <algorithm>

#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "run/hero/HeroTuning.h"
#include "run/segments/Layers.h"

namespace soulstride {

void GroundCheck::OnCreated() {
    _playerBody = GetObject().GetInParents<Body>();
    _layerMask = ThePhysics().Layers({Layer::GROUND});
}

void GroundCheck::Tick() {
    const HeroTuning& tuning = HeroTuning::Load();
    // The ray starts a little above the feet. A hero on its way up through a ledge doesn't stand on it.
    const float distance = GetObject().position.y + tuning.groundReach;
    _isGrounded = _playerBody->velocity.y <= 0 &&
                  ThePhysics().Raycast(GetObject().WorldPosition(), {0, -1}, distance, _layerMask).has_value();
    _coyoteTimer = _isGrounded ? 0 : _coyoteTimer + Time().Delta();
    if (_isGrounded) {
        OnGrounded.Raise();
    }
}

bool GroundCheck::IsGrounded() const {
    return _playerBody->velocity.y < 0 ? _coyoteTimer < HeroTuning::Load().coyoteTime : _isGrounded;
}

void GroundCheckController::OnCreated() {
    _groundChecks = GetObject().GetAllInChildren<GroundCheck>();
}

bool GroundCheckController::IsGrounded() const {
    return std::ranges::any_of(_groundChecks, &GroundCheck::IsGrounded);
}

}  // namespace soulstride
