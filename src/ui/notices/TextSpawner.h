#pragma once

#include <string>

#include "engine/effects/FloatingTexts.h"

namespace soulstride {

/// Lets texts rise from a place that may ask for many in a row, at most five at a time.
class TextSpawner final : public Component {
public:
    explicit TextSpawner(const FloatingTexts::Style& style) : _style(style) {}

    /// Dropped while five are in the air.
    void SpawnText(std::string text, Vec2 position);

private:
    void OnCreated() override;

    FloatingTexts::Style _style;
    FloatingTexts* _texts = nullptr;
};

}  // namespace soulstride
