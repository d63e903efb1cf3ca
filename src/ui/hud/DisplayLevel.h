#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace soulstride {

/// Keeps the `Text` on its object showing the current world's level.
class DisplayLevel final : public Component {
public:
    explicit DisplayLevel(std::string prefix) : _prefix(std::move(prefix)) {}

private:
    void OnCreated() override;
    void OnEnabled() override { UpdateUI(); }
    void UpdateUI();

    std::string _prefix;
};

}  // namespace soulstride
