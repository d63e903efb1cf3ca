#pragma once

#include "combat/classes/ClassType.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace soulstride {

class BaseWorldTreeNodeEffect;

/// Picks the picture for a node of the world tree, from `assets/data/tree/icons.json`.
class WorldTreeNodeIconManager final : public Component, public Single<WorldTreeNodeIconManager> {
public:
    /// The empty sprite for no effect, or one without a picture.
    Sprite GetIcon(const BaseWorldTreeNodeEffect* effect) const;
    Sprite GetClassIcon(ClassType classType) const;
};

}  // namespace soulstride
