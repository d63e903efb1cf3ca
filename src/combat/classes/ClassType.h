#pragma once

namespace soulstride {

/// The hero's classes. The values are saved.
enum class ClassType {
    NONE,
    WARRIOR,
    PALADIN,
    ROGUE,
};

}  // namespace soulstride
