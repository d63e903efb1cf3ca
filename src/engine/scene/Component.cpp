/*
 * Starts a component's routines through the stage and keeps their handles in `_routines`, so that
 * they can be stopped together.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"

namespace soulstride {

namespace {
// By value, so that both live in the coroutine's frame; references could dangle once `After` has
// returned.
template <class Wait>
Routine Delayed(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}
}  // namespace

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    TheStage().Synchronize(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The object's activity decides, not `_enabled`; on an inactive object an `After` action is
    // dropped, not postponed.
    if (!_object->IsActive()) {
        return {};
    }
    return TheStage().Routines().Start(std::move(routine), _routines);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : _routines) {
        routine.Stop();
    }
    _routines.clear();
}

RoutineHandle Component::After(Seconds wait, std::function<void()> action) {
    return StartRoutine(Delayed(wait, std::move(action)));
}

RoutineHandle Component::After(RealSeconds wait, std::function<void()> action) {
    return StartRoutine(Delayed(wait, std::move(action)));
}

const std::list<Component*>& ComponentsOfType(TypeKey type) {
    return TheStage().OfType(type);
}

}  // namespace soulstride
