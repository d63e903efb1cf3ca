#pragma once

#include "engine/effects/Effect.h"
#include "ui/kit/Kit.h"

namespace soulstride {

class ResourceNode;

/// The panel over the node that is being mined: how many of its points are left.
class ResourceNodeInfo final : public Component {
public:
    /// Builds the panel on its object, which is a child of the node's.
    void Init(ResourceNode& node);
    void Destroy() { GetObject().Destroy(); }

private:
    void ShowHealth(const ResourceNode& node) const;

    Kit::LabeledBar _healthBar;
    Effect _hitFeedbacks{"items/ore_panel_hit"};
};

}  // namespace soulstride
