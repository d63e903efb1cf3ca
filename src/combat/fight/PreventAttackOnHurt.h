#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

/// Keeps the hero from attacking for as long as its hurt animation plays.
class PreventAttackOnHurt final : public Component {
private:
    void OnStarted() override;
};

}  // namespace soulstride
