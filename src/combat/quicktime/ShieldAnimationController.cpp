/*
 * Plays the animation states of a shield figure chosen by its number of pieces. `PlayPiece` only
 * starts a state; the camera knock and the tap effect wait for an event from the animation, so
 * that they keep time with it. A count outside two to four has no states, so `Exists` must be
 * asked first.
 */
#include "combat/quicktime/ShieldAnimationController.h"

#include <fmt/format.h>
#include <array>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Figure.h"
#include "engine/scene/Object.h"

namespace soulstride {

namespace {

struct ShieldStates {
    // A shield of fewer than four pieces leaves the rest null, so a piece's index must stay below
    // the piece count.
    std::array<const char*, 4> pieces;
    const char* complete;
};

/// From two pieces up.
constexpr std::array<ShieldStates, 3> STATES{{{{"Shield2_L", "Shield2_R"}, "ShieldComplete_2"},
                                              {{"Shield3_L", "Shield3_R", "Shield3_B"}, "ShieldComplete_3"},
                                              {{"ShieldTL", "ShieldTR", "ShieldBL", "ShieldBR"}, "ShieldComplete"}}};

struct Knock {
    const char* animationEvent;
    Vec2 direction;
};

constexpr std::array<Knock, 7> KNOCKS{{{"CameraShakeL", {1, -1}},
                                       {"CameraShakeR", {-1, -1}},
                                       {"CameraShakeB", {0, 1}},
                                       {"CameraShakeTL", {1, -1}},
                                       {"CameraShakeTR", {-1, -1}},
                                       {"CameraShakeBL", {1, 1}},
                                       {"CameraShakeBR", {-1, 1}}}};
/// World units.
constexpr float KNOCK_STRENGTH = 0.15f;

}  // namespace

void ShieldAnimationController::OnCreated() {
    Object& figure = GetObject().Spawn("Figure", [this](Object& object) {
        AddFigure(object, fmt::format("shield_{}", _pieces), SortingLayer::EFFECTS);
    });
    _animator = figure.Get<Animator>();
    for (const Knock& knock : KNOCKS) {
        // The captured reference points into `KNOCKS`, which has static storage, so it stays valid
        // after this loop.
        _animator->OnEvent(knock.animationEvent).Subscribe(this, [this, &knock] {
            Camera::Main()->Impulse(knock.direction * KNOCK_STRENGTH);
            _tapFeedback.Play(GetObject());
        });
    }
}

void ShieldAnimationController::PlayPiece(int piece) {
    // The table starts at two pieces: a shield of three uses row 1, where piece 2 is `Shield3_B`.
    _animator->Play(STATES[_pieces - 2].pieces[piece]);
}

void ShieldAnimationController::PlayComplete() {
    _animator->Play(STATES[_pieces - 2].complete);
    _completeFeedback.Play(GetObject());
}

}  // namespace soulstride
