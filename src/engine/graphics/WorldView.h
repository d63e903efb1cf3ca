#pragma once

#include <unordered_set>
#include <vector>

#include "engine/graphics/Drawable.h"

namespace soulstride {

/// Draws the active drawables, in their order, as the main camera sees them.
class WorldView final {
public:
    void Draw(Painter& painter);

private:
    friend class Drawable;

    std::unordered_set<Drawable*> _active;
    std::vector<Drawable*> _sorted;
};

WorldView& TheWorldView();

}  // namespace soulstride
