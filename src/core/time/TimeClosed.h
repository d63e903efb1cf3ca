#pragma once

#include <optional>

namespace soulstride {

/// For use during a load: the seconds since the last save, never negative. Nothing, with a warning, in a fresh game.
std::optional<double> SecondsClosed();

}  // namespace soulstride
