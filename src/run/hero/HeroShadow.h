#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

/// A soft spot on the ground under the hero, which shows where a jump will land. Its object is a child of the hero's.
class HeroShadow final : public Component {
private:
    void OnCreated() override;
    void LateTick() override;
};

}  // namespace soulstride
