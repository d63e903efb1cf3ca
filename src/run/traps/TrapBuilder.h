#pragma once

#include "run/segments/SegmentLayout.h"

namespace soulstride {

class Object;

/// Adds a trap to a segment, with the zones that set it off.
void BuildTrap(Object& root, const SegmentLayout::Trap& trap);

/// Adds a gate to a segment, with the plate that opens it.
void BuildGate(Object& root, const SegmentLayout::Gate& gate, const SegmentLayout& layout);

}  // namespace soulstride
