#pragma once

namespace soulstride {

class Object;
struct SegmentLayout;

/// Fills a fresh object with all that the layout lists, wired together and ready for the pool.
void BuildSegment(Object& root, const SegmentLayout& layout);

}  // namespace soulstride
