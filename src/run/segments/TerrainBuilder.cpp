#include "run/segments/TerrainBuilder.h"

#include <algorithm>

#include "run/segments/Layers.h"
#include "run/segments/Pieces.h"

namespace soulstride {
namespace {

// World units.
/// The soil reaches below the view, even from the lowest path.
constexpr float SOIL_BOTTOM = -12;
constexpr float FLOOR_THICKNESS = 1;
/// A wall's zone begins this far before its face, and ends this far behind it and below its top.
constexpr float WALL_LEAD = 0.5f;
constexpr float WALL_DEPTH = 0.8f;
constexpr float WALL_CLEARANCE = 0.1f;
constexpr Vec2 BLOCK_SIZE{2, 2};
/// Sunk a little, so that the turf hides its foot.
constexpr float DECOR_SINK = 0.05f;

/// Within the terrain's sorting layer: in front of all ground.
constexpr int LEDGE_ORDER = 1000;

/// Lower ground is drawn in front of higher ground, and so covers the foot of its cliff.
int GroundOrder(float y) {
    return -static_cast<int>(y * 10);
}

float LedgeWidth(SegmentLayout::Ledge::Size size) {
    constexpr float WIDTHS[] = {4, 6, 9};
    return WIDTHS[static_cast<int>(size)];
}

/// Repeats a picture to the right of `at`, and downward if a height is given.
/// Returns the height that it covers.
float AddTiles(Object& root, Sprite sprite, Vec2 at, Vec2 size, SortingLayer layer, int order) {
    auto& tiles = Pieces::Place(root, "Tiles", at).Add<SpriteRenderer>(sprite, layer, order);
    tiles.mode = SpriteRenderer::Mode::TILED;
    tiles.size = {size.x, size.y > 0 ? size.y : tiles.size.y};
    return tiles.size.y;
}

/// Spans the whole segment under its lowest ground, so that nothing can fall out of the world. The strip measures it.
void AddBedrock(Object& root, const SegmentLayout& layout) {
    const float top = std::ranges::min(layout.ground, {}, &SegmentLayout::Stretch::y).y;
    const Rect box{{0, SOIL_BOTTOM}, {layout.Width(), top - SOIL_BOTTOM}};
    root.AddChild("Ground").Add<Collider>(Layer::GROUND, Collider::Kind::SOLID, box.size, box.Center());
}

void AddStretch(Object& root, const SegmentLayout& layout, Vec2 left, float width) {
    AddFloor(root.AddChild("Floor"), left, width);
    const int order = GroundOrder(left.y);
    const float soilTop =
        left.y - AddTiles(root, layout.Terrain("ground"), left, {width, 0}, SortingLayer::TERRAIN, order);
    AddTiles(root, layout.Terrain("soil"), {left.x, soilTop}, {width, soilTop - SOIL_BOTTOM}, SortingLayer::TERRAIN,
             order);
    if (left.y < 0) {
        AddTiles(root, layout.Terrain("backwall"), {left.x, 0}, {width, -left.y}, SortingLayer::BACKDROP, 0);
        Pieces::AddTrigger(root.AddChild("LowerPath"), Layer::CAMERA_GROUND, {left, {width, -left.y - WALL_CLEARANCE}});
    }
}

void AddStep(Object& root, const SegmentLayout& layout, float x, float before, float after) {
    const Vec2 top{x, std::max(before, after)};
    const Sprite edge = layout.Terrain(after > before ? "edge_left" : "edge_right");
    Pieces::Place(root, "Edge", top).Add<SpriteRenderer>(edge, SortingLayer::TERRAIN, GroundOrder(top.y) + 1);
    if (after > before) {
        AddWall(root, top, after - before);
    }
}

void AddGround(Object& root, const SegmentLayout& layout) {
    SegmentLayout::Stretch before;
    for (const auto& stretch : layout.ground) {
        AddStretch(root, layout, {before.to, stretch.y}, stretch.to - before.to);
        if (stretch.y != before.y) {
            AddStep(root, layout, before.to, before.y, stretch.y);
        }
        before = stretch;
    }
}

void AddBlock(Object& block, const SegmentLayout& layout) {
    const Vec2 top{-BLOCK_SIZE.x / 2, BLOCK_SIZE.y};
    block.Add<SpriteRenderer>(layout.Terrain("obstacle"), SortingLayer::TERRAIN, LEDGE_ORDER);
    AddFloor(block, top, BLOCK_SIZE.x);
    AddWall(block, top, BLOCK_SIZE.y);
}

}  // namespace

void BuildTerrain(Object& root, const SegmentLayout& layout) {
    AddBedrock(root, layout);
    AddGround(root, layout);
    for (const Vec2 at : layout.blocks) {
        AddBlock(Pieces::Place(root, "Block", at), layout);
    }
    for (const auto& [at, size] : layout.ledges) {
        AddLedge(Pieces::Place(root, "Ledge", at), size, layout);
    }
    for (const auto& [x, name] : layout.decor) {
        Pieces::Place(root, "Decor", {x, layout.GroundHeight(x) - DECOR_SINK})
            .Add<SpriteRenderer>(layout.Terrain(name), SortingLayer::PROPS, -1);
    }
}

void AddLedge(Object& object, SegmentLayout::Ledge::Size size, const SegmentLayout& layout) {
    const Sprite picture = layout.Terrain("ledge_" + std::string(EnumName(size)));
    Pieces::Place(object, "Picture", {LedgeWidth(size) / 2, 0})
        .Add<SpriteRenderer>(picture, SortingLayer::TERRAIN, LEDGE_ORDER);
    AddFloor(object, {}, LedgeWidth(size));
}

void AddWall(Object& parent, Vec2 top, float height) {
    const Rect zone{top - Vec2{WALL_LEAD, height}, {WALL_LEAD + WALL_DEPTH, height - WALL_CLEARANCE}};
    Pieces::AddTrigger(parent.AddChild("Wall"), Layer::OBSTACLES, zone);
}

// Only the wall's zone stops the hero, never a solid side: that would squeeze it out of the world on a long frame.
void AddFloor(Object& object, Vec2 left, float width) {
    const Vec2 size{width, FLOOR_THICKNESS};
    object.Add<Collider>(Layer::GROUND, Collider::Kind::PLATFORM, size, left + Vec2{size.x, -size.y} / 2.0f);
}

}  // namespace soulstride
