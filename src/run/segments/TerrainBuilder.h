#pragma once

#include "run/segments/SegmentLayout.h"

namespace soulstride {

class Object;

/// Adds what the hero runs on and what stands beside the road: ground, walls, blocks, ledges and decor.
void BuildTerrain(Object& root, const SegmentLayout& layout);

/// Makes the object a ledge whose top begins at its position.
void AddLedge(Object& object, SegmentLayout::Ledge::Size size, const SegmentLayout& layout);

/// Stops the run until the hero's feet are above `top`, the upper end of a wall's near face within `parent`.
void AddWall(Object& parent, Vec2 top, float height);

/// Gives the object a floor of that width, solid from above, whose left end is at `left`.
void AddFloor(Object& object, Vec2 left, float width);

}  // namespace soulstride
