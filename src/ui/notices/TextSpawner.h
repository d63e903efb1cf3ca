#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/text/TextLayout.h"

namespace soulstride {

/// Lets texts rise from its object in the world, at most five at a time.
class TextSpawner final : public Component {
public:
    explicit TextSpawner(TextStyle style) : _style(style) {}

    /// Dropped while five are in the air.
    void SpawnText(std::string text);

private:
    void OnCreated() override;

    TextStyle _style;
};

}  // namespace soulstride
