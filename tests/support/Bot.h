#pragma once

#include "core/numbers/LargeNumber.h"
#include "run/worlds/WorldName.h"
#include "support/BotErrands.h"
#include "support/BotFinger.h"

namespace soulstride {

class Rig;

/// Plays the game as an attentive player would: it fights, mines, jumps, answers dialogs, spends what it earns, ascends
/// and moves on to another world when one gets too hard. It reads the game's state to decide, but acts only by touches.
///
/// It takes over in any state of play and keeps no pointer into the game, so the rig may restart between two calls.
class Bot final {
public:
    explicit Bot(Rig& rig) : _rig(rig), _finger(rig), _errands(_finger) {}

    /// Real seconds. A trip into the menus is finished, so it may take a little longer.
    void Play(float seconds);

    BotFinger& Finger() { return _finger; }

private:
    /// The bot's time in one world.
    struct Stay {
        WorldName world = WorldName::FOREST;
        LargeNumber level;
        int deathsAtThisLevel = 0;
        double secondsAtFrontier = 0;
    };

    void Act();
    /// These give false if there was nothing for them to do.
    bool AnswerDialog();
    bool Reanimate();
    bool Stomp();
    bool Jump();
    bool RunErrand();
    bool MoveOn();
    void DismissAnything();
    void FollowStay(double seconds);
    /// True at most once in `interval` seconds.
    bool IsDue(double& last, double interval) const;

    Rig& _rig;
    BotFinger _finger;
    BotErrands _errands;
    Stay _stay;
    /// Times by the rig's `SecondsRun`.
    double _lastMotion = 0;
    double _lastThought = 0;
    double _lastShopping = 0;
    double _lastRounds = 0;
    double _lastRepair = 0;
    double _lastAscension = 0;
};

}  // namespace soulstride
