#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/Handle.h"

namespace soulstride {

/// A list of handlers, called in subscription order inside `Raise`. A handler added during a raise waits for the next
/// one, a handler removed during a raise is not called, and a handler dies with its owner. Raises nest.
template <class... Args>
class Event final {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// `handler` is a callable or a member function of `owner`. It takes either the event's arguments or none.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Add(*owner, std::bind_front(handler, owner));
        } else {
            Add(*owner, std::move(handler));
        }
    }

    /// Removes all of `owner`'s handlers.
    void Unsubscribe(const Tracked* owner) {
        if (!_state) {
            return;
        }
        for (const auto& slot : _state->slots) {
            if (slot->owner == owner) {
                slot->owner = nullptr;
            }
        }
        _state->Sweep();
    }

    void Raise(Args... args) {
        const std::shared_ptr<State> state = _state;  // A handler may free the event itself.
        if (!state) {
            return;
        }
        ++state->depth;
        for (std::size_t i = 0, count = state->slots.size(); i < count; ++i) {
            if (Slot& slot = *state->slots[i]; slot.IsLive()) {
                slot.call(args...);
            }
        }
        --state->depth;
    }

private:
    struct Slot {
        const Tracked* owner;
        std::shared_ptr<const bool> ownerAlive;
        std::function<void(Args...)> call;

        bool IsLive() const { return owner && *ownerAlive; }
    };

    struct State {
        std::vector<std::unique_ptr<Slot>> slots;
        int depth = 0;

        void Sweep() {
            if (depth == 0) {
                std::erase_if(slots, [](const auto& slot) { return !slot->IsLive(); });
            }
        }
    };

    template <class Callable>
    void Add(const Tracked& owner, Callable callable) {
        if constexpr (std::is_invocable_v<Callable&, Args...>) {
            if (!_state) {
                _state = std::make_shared<State>();
            }
            _state->Sweep();
            _state->slots.push_back(std::make_unique<Slot>(Slot{&owner, owner.Life(), std::move(callable)}));
        } else {
            Add(owner, [callable = std::move(callable)](Args...) mutable { callable(); });
        }
    }

    std::shared_ptr<State> _state;
};

}  // namespace soulstride
