#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/RandomSource.h"
#include "platform/Geometry.h"

namespace soulstride {

class Rig;

/// Throws `otherwise` unless `condition` holds. Soaks and trials fail this way, so that they can say what went wrong.
void Expect(bool condition, std::string_view otherwise);
/// Throws if the running game is in a state that no play may lead to.
void CheckInvariants();
/// Throws if a class would refuse the record that it writes now. It loads each, so the game is of no use afterwards.
void CheckRecordsAreReadable();

/// Does to a game that is playing whatever a hand and a phone can do, in any order and at any speed. Most of its
/// touches go to buttons that are on the screen. It checks the invariants after every frame.
class Monkey final {
public:
    Monkey(Rig& rig, std::uint64_t seed) : _rig(rig), _dice(seed) {}

    /// One thing with its fingers.
    void Fiddle();
    /// Mostly that; now and then it also suspends the game, moves the clock, or restarts.
    void Act();

private:
    void Wait(int frames);
    /// Often none at all.
    void Pause();
    Vec2 Anywhere();
    /// The middle of a button or slider that a touch would reach.
    Vec2 SomeControl();
    double SomeAbsence();

    void Touch(Vec2 position, int frames);
    void Drum(Vec2 position);
    void TouchWithTwoFingers();
    void Drag(Vec2 from, Vec2 to);
    void Pinch();
    void PressKey();
    void SuspendMidTouch();

    Rig& _rig;
    RandomSource _dice;
};

}  // namespace soulstride
