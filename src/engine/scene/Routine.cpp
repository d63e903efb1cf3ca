/*
 * Runs coroutines in steps. The scheduler shares ownership of each started routine's record, while
 * handles watch it through weak pointers. Resume runs the coroutine up to its next wait, and Step
 * counts the waits down and drops what is over once its loop has finished.
 */
#include "engine/scene/Routine.h"

namespace soulstride {

namespace {
/// Frame times are summed in single precision; without some slack, a wait of a whole number of frames can run one over.
constexpr float WAIT_SLACK = 1e-4f;
}  // namespace

struct RunningRoutine {
    Routine routine;
    long lastFrame = 0;
    bool over = false;
};

bool RoutineHandle::IsRunning() const {
    const auto running = _routine.lock();
    return running && !running->over;
}

void RoutineHandle::Stop() const {
    if (const auto running = _routine.lock()) {
        running->over = true;
    }
}

RoutineHandle Scheduler::Start(Routine routine, std::vector<RoutineHandle>& owned) {
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine)});
    _routines.push_back(running);
    std::erase_if(owned, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    owned.push_back(RoutineHandle(running));
    Resume(*running);
    return RoutineHandle(running);
}

void Scheduler::Step(float gameSeconds, float realSeconds) {
    // The count is fixed and elements are reached by index, because a resumed routine may start
    // another, which appends to the vector and can move its storage.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        RunningRoutine& running = *_routines[i];
        if (running.over || running.lastFrame == _frame) {
            continue;
        }
        auto& wait = running.routine._frame.promise();
        wait.remaining -= wait.realTime ? realSeconds : gameSeconds;
        if (wait.remaining <= WAIT_SLACK) {
            Resume(running);
        }
    }
    std::erase_if(_routines, [](const auto& running) { return running->over; });
}

void Scheduler::Resume(RunningRoutine& running) const {
    // Stamped before resuming, so that Step skips a routine that has already run in this frame
    // instead of charging the frame's time to its new wait.
    running.lastFrame = _frame;
    running.routine._frame.resume();
    running.over = running.over || running.routine._frame.done();
}

}  // namespace soulstride
