#pragma once

#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"

namespace soulstride {

class Animator;

/// A shield of two, three or four pieces that are struck loose one by one. Each blow knocks the camera its own way.
class ShieldAnimationController final : public Component {
public:
    static bool Exists(int pieces) { return pieces >= 2 && pieces <= 4; }

    explicit ShieldAnimationController(int pieces) : _pieces(pieces) {}

    /// The first piece is 0.
    void PlayPiece(int piece);
    void PlayComplete();

private:
    void OnCreated() override;

    int _pieces;
    Animator* _animator = nullptr;
    Effect _tapFeedback{"combat/shield_tap"};
    Effect _completeFeedback{"combat/shield_complete"};
};

}  // namespace soulstride
