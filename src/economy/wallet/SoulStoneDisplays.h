#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace soulstride {

/// Keeps the `Text` on its object at the soul-stone balance.
class DisplaySoulStones final : public Component {
public:
    explicit DisplaySoulStones(std::string prefix = {}) : _prefix(std::move(prefix)) {}

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void UpdateUI();

    std::string _prefix;
};

/// Keeps the `Text` on its object at the number of soul stones that an ascension would pay.
class DisplaySoulStoneStock final : public Component {
public:
    explicit DisplaySoulStoneStock(std::string prefix = {}) : _prefix(std::move(prefix)) {}

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void UpdateUI();

    std::string _prefix;
};

}  // namespace soulstride
