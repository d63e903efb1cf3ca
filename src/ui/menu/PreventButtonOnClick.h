#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "run/worlds/WorldName.h"

namespace soulstride {

enum class ItemName;

/// Locks the `Button` on its object while the hero is dead, and in the situations that its rules name.
class PreventButtonOnClick final : public Component {
public:
    struct Rules {
        std::optional<WorldName> preventInWorld;
        bool preventInCombat = false;
        bool preventWhileGathering = false;
        std::optional<ItemName> preventIfItemMissing;
        /// Any further reason, looked at along with the others.
        std::function<bool()> preventWhen;
    };

    explicit PreventButtonOnClick(Rules rules) : _rules(std::move(rules)) {}

private:
    void OnCreated() override;
    void OnEnabled() override { Evaluate(); }
    void Evaluate();
    bool IsPrevented() const;

    Rules _rules;
};

}  // namespace soulstride
