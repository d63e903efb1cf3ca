#pragma once

#include <optional>
#include <string>

#include "engine/scene/Object.h"
#include "items/drops/AbstractLootDropTable.h"

namespace soulstride {

/// Builds one segment. In data it is the path of a segment's layout, such as "segments/forest/glade".
struct SegmentTemplate {
    std::string name;
    Object::Template build;

    static std::optional<SegmentTemplate> FromText(std::string_view path);
    std::string ToText() const { return name; }
};

struct WorldSegmentDropItem : AbstractLootDropItem<SegmentTemplate> {};
using WorldSegmentLDT = AbstractLootDropTable<WorldSegmentDropItem, SegmentTemplate>;

/// The weighted choice of segments for a strip: a file of `assets/data/segment_tables/`.
struct WorldSegmentSO {
    /// A table that always gives the same segment.
    static WorldSegmentSO Of(SegmentTemplate segment);

    WorldSegmentLDT& WorldSegments() { return _worldSegments; }
    void ValidateTable() { _worldSegments.ValidateTable(); }
    void Members(Record& record);

private:
    WorldSegmentLDT _worldSegments;
};

}  // namespace soulstride
