#pragma once

namespace soulstride {

/// The values are saved.
enum class NodeState {
    LOCKED,
    /// For sale.
    UNLOCKED,
    /// Bought, and its effect is on.
    ACTIVATED,
    /// Bought, but its effect is switched off.
    DEACTIVATED,
};

}  // namespace soulstride
