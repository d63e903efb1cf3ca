#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

class Widget;

/// Tells the player what to do when the hero has been waiting at a wall for a while.
class JumpPrompt final : public Component {
private:
    void OnCreated() override;
    void Tick() override;

    Widget* _bubble = nullptr;
    float _waited = 0;
};

}  // namespace soulstride
