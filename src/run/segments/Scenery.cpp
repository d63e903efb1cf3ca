/*
 * Builds the picture behind the road, for a run and for the title screen. Both entry points use
 * one template, which adds the sky, a strip for each scenery layer and the ambient particles; they
 * differ in the strip type they pass. A strip gets its tiles from a table with a single entry and
 * from the pool it is handed.
 */
#include "run/segments/Scenery.h"

#include "engine/data/Assets.h"
#include "engine/graphics/Particles.h"
#include "run/movement/GlobalParticles.h"
#include "run/segments/ObjectPool.h"
#include "run/segments/ParallaxBackground.h"
#include "run/segments/Pieces.h"
#include "run/segments/TerrainBuilder.h"
#include "run/worlds/World.h"

namespace soulstride {
namespace {

/// About the middle of the view.
constexpr Vec2 AMBIENCE_CENTER{9, 6};

WorldSegmentSO LayerTable(World::SceneryLayer layer, int order) {
    // The builder holds its own copy of the layer, because it is called after this function has
    // returned and its parameter is gone.
    return WorldSegmentSO::Of({layer.sprite.ToText(), [layer, order](Object& tile) {
                                   tile.Add<SpriteRenderer>(layer.sprite, SortingLayer::SCENERY, order).distance =
                                       layer.distance;
                               }});
}

template <class Strip>
ParticleEmitter& AddBackdrop(Object& background, ObjectPool& pool, const World& world) {
    background.AddChild("Sky").Add<SpriteRenderer>(world.sky, SortingLayer::SKY).mode =
        SpriteRenderer::Mode::WHOLE_VIEW;
    // Counts up through the list, so a later layer is drawn in front of an earlier one.
    int order = 0;
    for (const World::SceneryLayer& layer : world.scenery) {
        background.AddChild("Layer").Add<Strip>(pool, layer.speed, LayerTable(layer, order++));
    }
    return Pieces::Place(background, "Ambience", AMBIENCE_CENTER)
        .Add<ParticleEmitter>(world.ambience, true, SortingLayer::BACKDROP);
}

}  // namespace

void AddScenery(Object& background, ObjectPool& pool, const World& world) {
    AddBackdrop<ParallaxBackground>(background, pool, world).GetObject().Add<GlobalParticles>();
}

void AddTitleScenery(Object& scene) {
    auto& pool = scene.AddChild("SceneryPool").Add<ObjectPool>();
    AddBackdrop<TitleScreenParallaxBackground>(scene, pool, World::Load(WorldName::FOREST));
    // The layout is loaded when a road tile is built, not when the scene is set up.
    const auto road = [](Object& root) { BuildTerrain(root, Assets().Load<SegmentLayout>("segments/forest/title")); };
    scene.AddChild("Road").Add<TitleScreenParallaxBackground>(pool, 1.0f, WorldSegmentSO::Of({"Road", road}));
}

}  // namespace soulstride
