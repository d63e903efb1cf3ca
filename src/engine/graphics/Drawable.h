#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace soulstride {

class Painter;

/// The world is drawn in this order, and within a layer by `Drawable::order`, then by age.
enum class SortingLayer { SKY, SCENERY, BACKDROP, PROPS, TERRAIN, PICKUPS, ENEMIES, HERO, EFFECTS, TEXTS };

/// Where and how an object appears on the screen, with all its parents' effects folded in.
struct Appearance {
    /// From the object's own world units to pixels.
    Transform toScreen;
    float alpha = 1;
    float flash = 0;

    /// From art units (y down) around the object to pixels.
    Transform ArtToScreen() const;
};

/// Base of everything that is drawn in the world.
class Drawable : public Component {
public:
    explicit Drawable(SortingLayer sortingLayer, int sortingOrder = 0) : layer(sortingLayer), order(sortingOrder) {}

    SortingLayer layer;
    int order;

    virtual void Draw(Painter& painter, const Appearance& appearance) = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace soulstride
