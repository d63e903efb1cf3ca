#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace soulstride {

/// Owns the run speed: a base speed plus a bonus that instant kills earn and time takes away.
///
/// Anything may stop the run, and stops don't count. So that one cause ending can't scroll the world under another, a
/// request to resume waits while a fight, mining, death, an obstacle, a world change, a dialog or a hint holds the run,
/// and the run goes on by itself when the last of them lets go.
class MovementController final : public Component, public Single<MovementController> {
public:
    static constexpr int MAX_BONUS = 4;

    /// The new run speed.
    Event<int> onMoveSpeedChanged;
    Event<> onMovementStart;
    /// The new bonus.
    Event<int> onBonusSpeedChanged;

    void StartMoving();
    void StopMoving(bool preserveBonusSpeed = true);
    void SetSpeed(int targetSpeed);
    /// Raises the bonus and starts its decay over. A stopped run stays stopped.
    void IncSpeed(int bonus);
    void AllowSpeedBoost(bool allowed);
    void StartSlowMotion();
    void StopSlowMotion();

    /// World units a second.
    float CurrentSpeed() const { return static_cast<float>(_currentSpeed); }
    float GetCurrentSpeed() const { return CurrentSpeed(); }
    bool IsMovingHorizontally() const { return _currentSpeed > 0; }
    int MoveBonus() const { return _moveBonus; }
    bool IsBoostActive() const { return _moveBonus > 0; }

private:
    void Tick() override;
    static bool IsHeld();
    int RunningSpeed() const;
    Routine DecayBonus();
    void EaseTimeScale(float target);
    Routine EaseTimeScaleTo(float target);

    int _currentSpeed = 0;
    int _moveBonus = 0;
    std::optional<RoutineHandle> _slowDownCo;
    RoutineHandle _slowMotion;
    bool _movementBlocked = false;
    bool _resumesWhenFree = false;
    bool _isSpeedBoostAllowed = true;
};

}  // namespace soulstride
