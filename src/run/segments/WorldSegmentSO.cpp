/*
 * Makes segment templates from layout paths, and tables that choose among such templates.
 */
#include "run/segments/WorldSegmentSO.h"

#include "engine/data/Assets.h"
#include "run/segments/SegmentBuilder.h"
#include "run/segments/SegmentLayout.h"

namespace soulstride {

std::optional<SegmentTemplate> SegmentTemplate::FromText(std::string_view path) {
    const SegmentLayout& layout = Assets().Load<SegmentLayout>(path);
    // The builder keeps a reference to the loaded layout, not a copy, so the layout must outlive
    // the template.
    return SegmentTemplate{std::string(path), [&layout](Object& root) { BuildSegment(root, layout); }};
}

WorldSegmentSO WorldSegmentSO::Of(SegmentTemplate segment) {
    WorldSegmentSO table;
    WorldSegmentDropItem& row = table._worldSegments.lootDropItems.emplace_back();
    row.item = std::move(segment);
    // As the only row, it holds the whole weight of the table.
    row.probabilityWeight = 1;
    return table;
}

void WorldSegmentSO::Members(Record& record) {
    _worldSegments.Members(record);
    record.Require(!_worldSegments.lootDropItems.empty(), "a strip needs at least one segment to choose from");
}

}  // namespace soulstride
