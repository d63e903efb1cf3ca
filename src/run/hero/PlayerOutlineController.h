#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

/// Gives the hero a glowing rim in the colour of the eternal armor's potential. It sits on the hero's figure.
class PlayerOutlineController final : public Component, public Single<PlayerOutlineController> {
public:
    void UpdateColor();

private:
    void OnCreated() override;
    void OnStarted() override { UpdateColor(); }
};

}  // namespace soulstride
