/*
 * Maps a segment's data to the layout's fields and checks what the builders rely on. Each nested
 * type lists its own fields, and the checks come after the fields they test have been read. The
 * helpers answer questions about ground height and sprite names from the loaded values.
 */
#include "run/segments/SegmentLayout.h"

#include <fmt/format.h>

#include <algorithm>

namespace soulstride {
namespace {

/// Three segments must cover the view, with room to spare for the newest to be placed out of sight.
constexpr float LEAST_WIDTH = 30;

}  // namespace

// Finds the first stretch whose end lies beyond x, by a binary search that needs the ground sorted
// by its ends. With stretches to 10 at height 0 and to 20 at height -3, x = 9 gives 0, while x =
// 10 already belongs to the second and gives -3. From x = 20 on, the ordinary ground line, 0, is
// returned.
float SegmentLayout::GroundHeight(float x) const {
    const auto stretch = std::ranges::upper_bound(ground, x, {}, &Stretch::to);
    return stretch == ground.end() ? 0 : stretch->y;
}

std::string SegmentLayout::Terrain(std::string_view name) const {
    return fmt::format("terrain/{}/{}", world, name);
}

void SegmentLayout::Members(Record& record) {
    record("world", world);
    record("ground", ground);
    record("blocks", blocks);
    record("ledges", ledges);
    record("coins", coins);
    record("enemies", enemies);
    record("bosses", bosses);
    record("ore", ore);
    record("crates", crates);
    record("powerUps", powerUps);
    record("traps", traps);
    record("gates", gates);
    record("decor", decor);
    record("cameraZones", cameraZones);
    record("guide", guide);
    record("hardmodeStart", hardmodeStart);
    // Empty ground has a width of 0 and fails here too; the bedrock needs at least one stretch to
    // find its lowest height.
    record.Require(Width() >= LEAST_WIDTH, "the segment is too short");
    record.Require(std::ranges::is_sorted(ground, {}, &Stretch::to), "the ground doesn't run from left to right");
    // Neighbouring segments then meet at the same height, without a step at the seam.
    record.Require(ground.empty() || (ground.front().y == 0 && ground.back().y == 0),
                   "the ends aren't on the ground line");
}

void SegmentLayout::Stretch::Members(Record& record) {
    record("to", to);
    record("y", y);
}

void SegmentLayout::Ledge::Members(Record& record) {
    record("at", at);
    record("size", size);
}

void SegmentLayout::CoinRow::Members(Record& record) {
    record("from", from);
    record("to", to);
    record("count", count);
    record("rise", rise);
    // The spacing divides by count - 1. A count left at its default of 1 fails as well.
    record.Require(count >= 2, "a row has at least two coins");
}

void SegmentLayout::SpawnPoint::Members(Record& record) {
    record("at", at);
    record("chance", chance);
}

void SegmentLayout::Trap::Members(Record& record) {
    record("kind", kind);
    record("at", at);
    record("chance", chance);
}

void SegmentLayout::Gate::Members(Record& record) {
    record("kind", kind);
    record("at", at);
    record("plate", plate);
    record("prize", prize);
}

void SegmentLayout::Decor::Elements(Record& record) {
    // With any other length the fields keep their defaults, so the empty name makes the check
    // below fail.
    if (record.BeginArray(2) == 2) {
        record.Element(0, x);
        record.Element(1, name);
    }
    record.EndArray();
    record.Require(!name.empty(), "decor is [x, \"name\"]");
}

void SegmentLayout::Guide::Members(Record& record) {
    record("type", type);
    record("at", at);
}

}  // namespace soulstride
