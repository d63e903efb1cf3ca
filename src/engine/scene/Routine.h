#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace soulstride {

/// What a routine can `co_await`. Every wait lasts at least until the next frame.
struct NextFrame {};
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};

/// Work that is spread over frames: a coroutine, started and owned by a component (`Component::StartRoutine`).
/// Write it as a member function that takes its arguments by value; a lambda's captures would dangle.
class [[nodiscard]] Routine final {
public:
    struct promise_type {
        float remaining = 0;
        bool realTime = true;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(NextFrame) { return Wait(0, true); }
        std::suspend_always await_transform(Seconds wait) { return Wait(wait.seconds, false); }
        std::suspend_always await_transform(RealSeconds wait) { return Wait(wait.seconds, true); }

        std::suspend_always Wait(float seconds, bool real) {
            remaining = seconds;
            realTime = real;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Routine() {
        if (_frame) {
            _frame.destroy();
        }
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

struct RunningRoutine;

/// Refers to a started routine. Stopping one that has ended, or an empty handle, does nothing.
class RoutineHandle final {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    /// A routine stopped from within its own step finishes that step.
    void Stop() const;

private:
    friend class Scheduler;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    std::weak_ptr<RunningRoutine> _routine;
};

/// Resumes all routines whose wait is over, once a frame, in the order in which they were started.
class Scheduler final {
public:
    /// Runs the first step inside this call. `owned` gets the handle before that, so the step can already be stopped.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& owned);
    void BeginFrame() { ++_frame; }
    void Step(float gameSeconds, float realSeconds);
    void Clear() { _routines.clear(); }

private:
    void Resume(RunningRoutine& running) const;

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
    long _frame = 0;
};

}  // namespace soulstride
