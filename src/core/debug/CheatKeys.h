#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

/// The keyboard cheats. Only a development build's scene has this component.
class CheatKeys final : public Component {
private:
    void Tick() override;
};

}  // namespace soulstride
