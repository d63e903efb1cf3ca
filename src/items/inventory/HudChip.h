#pragma once

#include "ui/kit/Kit.h"

namespace soulstride {

/// Adds a line to a column over the world: an icon and a text on a dark plate that is as wide as they are.
Kit::IconAmount AddHudChip(Widget& column, std::string name, Sprite icon);

}  // namespace soulstride
