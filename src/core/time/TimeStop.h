#pragma once

#include "engine/scene/Handle.h"

namespace soulstride {

/// A screen's hold on game time, which runs only while no one holds it. Holding or releasing twice is harmless.
class TimeStop final {
public:
    TimeStop() = default;
    TimeStop(const TimeStop&) = delete;
    TimeStop& operator=(const TimeStop&) = delete;
    ~TimeStop() { Release(); }

    void Hold();
    void Release();
    bool IsHeld() const { return _holders.Get() != nullptr; }

private:
    class Holders;

    /// Empty unless it is held.
    Handle<Holders> _holders;
};

}  // namespace soulstride
