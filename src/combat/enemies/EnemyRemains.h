#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

class Enemy;

/// A dead enemy is deactivated at once. This copy of its figure stays behind for a moment to play its death.
class EnemyRemains final : public Component {
public:
    static void Leave(const Enemy& enemy);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace soulstride
