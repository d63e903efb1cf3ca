#pragma once

#include <vector>

#include "engine/physics/Physics.h"

namespace soulstride {

/// One short ray down from the hero's feet.
class GroundCheck final : public Component {
public:
    /// Raised on every frame in which the ray hits.
    Event<> OnGrounded;

    /// Stays true for a moment after running off an edge, so that a late jump still counts.
    bool IsGrounded() const;

private:
    void OnCreated() override;
    void Tick() override;

    Body* _playerBody = nullptr;
    LayerMask _layerMask = 0;
    bool _isGrounded = false;
    float _coyoteTimer = 0;
};

/// The hero stands when any of the rays under it says so.
class GroundCheckController final : public Component, public Single<GroundCheckController> {
public:
    bool IsGrounded() const;

private:
    void OnCreated() override;

    std::vector<GroundCheck*> _groundChecks;
};

}  // namespace soulstride
