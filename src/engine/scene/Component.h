#pragma once

// Everything that happens in the game is a component on an object. A component's life:
//
//   constructor   keeps its arguments; it has no object yet, and other components may not exist
//   OnCreated     once, active or not; the whole scene (or template) is constructed and can be found
//   OnEnabled     whenever it becomes active, inside the call that activates it
//   OnStarted     once, before its first Tick
//   Tick          every frame while it is active, in the order of creation; LateTick after the animations
//   OnDisabled    whenever it stops being active; its routines stop with its object
//   OnDestroyed   inside the call that destroys its object; the memory goes at the end of the frame
//
// Quitting the game frees everything without these calls.

#include <functional>
#include <list>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace soulstride {

class Collider;
class Object;

/// Identifies a class without run-time type information, by the address of its instance of this variable.
template <class T>
inline constexpr char TYPE_TAG = 0;
using TypeKey = const void*;

class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& GetObject() const { return *_object; }

    /// Switches this component alone; `Object::SetActive` switches an object with all that is on and under it.
    void SetEnabled(bool enabled);
    bool IsCreated() const { return _created; }
    /// True between `OnEnabled` and `OnDisabled`.
    bool IsRunning() const { return _running; }
    /// Rises with every component made, so it gives the scene's order.
    long Serial() const { return _serial; }

    /// Runs the routine's first step at once. Nothing starts on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Runs `action` once after a wait, as a routine of this component.
    RoutineHandle After(Seconds wait, std::function<void()> action);
    RoutineHandle After(RealSeconds wait, std::function<void()> action);

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    /// A collider on this object began or ceased to touch `other`.
    virtual void OnContactBegin(Collider& /*other*/) {}
    virtual void OnContactEnd(Collider& /*other*/) {}

private:
    friend class Object;
    friend class Physics;
    friend class Stage;

    // A class that doesn't override a frame step drops out of it after the first call.
    virtual void Tick() { _steps[0].wanted = false; }
    virtual void Animate() { _steps[1].wanted = false; }
    virtual void LateTick() { _steps[2].wanted = false; }

    struct FrameStep {
        bool wanted = true;
        bool listed = false;
    };

    Object* _object = nullptr;
    TypeKey _type = nullptr;
    std::list<Component*>::iterator _registration;
    std::vector<RoutineHandle> _routines;
    long _serial = 0;
    FrameStep _steps[3];
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
};

/// The living components of exactly this class, in the order of creation, inactive ones included.
const std::list<Component*>& ComponentsOfType(TypeKey type);

/// The first living component of exactly the class `T`, active or not, or null. Constant time.
template <class T>
T* Find() {
    const auto& found = ComponentsOfType(&TYPE_TAG<T>);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}

template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (Component* component : ComponentsOfType(&TYPE_TAG<T>)) {
        all.push_back(static_cast<T*>(component));
    }
    return all;
}

/// Gives a component that exists once its `Instance()`: `class Wallet final : public Component, public Single<Wallet>`.
template <class T>
struct Single {
    static T* Instance() { return Find<T>(); }
};

}  // namespace soulstride
