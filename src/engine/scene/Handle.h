#pragma once

#include <cstddef>
#include <memory>

namespace soulstride {

/// Base of everything that a `Handle` can point at or that can own an event handler. A copy has a life of its own.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { Expire(); }

    /// False from the moment of destruction on, even while the memory is still there.
    bool IsAlive() const { return *_alive; }
    std::shared_ptr<const bool> Life() const { return _alive; }

protected:
    void Expire() { *_alive = false; }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// A pointer that reads as empty once its target is gone. `T` may be incomplete where the handle is declared.
template <class T>
class Handle final {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _alive(target ? target->Life() : nullptr) {}

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    operator T*() const { return Get(); }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

}  // namespace soulstride
