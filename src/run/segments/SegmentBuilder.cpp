/*
 * Turns a segment's layout into objects under one root. Terrain, traps and gates go to their own
 * builders, while coins, spawn points and markers are added here. Spawn points become spawner
 * components that receive the layout's chance, so no dice are rolled during building and the
 * finished object suits repeated use.
 */
#include "run/segments/SegmentBuilder.h"

#include "combat/enemies/EnemySpawner.h"
#include "economy/coins/Coin.h"
#include "progression/hardmode/HardmodeTrigger.h"
#include "progression/tutorial/TutorialNPC.h"
#include "run/mining/ResourceNodeSpawner.h"
#include "run/powerups/PowerUpSpawner.h"
#include "run/segments/Layers.h"
#include "run/segments/LevelSegmentReset.h"
#include "run/segments/Pieces.h"
#include "run/segments/SegmentLayout.h"
#include "run/segments/TerrainBuilder.h"
#include "run/traps/Destructible.h"
#include "run/traps/TrapBuilder.h"

namespace soulstride {
namespace {

// Places coin i at t = i / (count - 1), so the first and last coins sit exactly on the row's ends.
// The term 4 * rise * t * (1 - t) is a parabola that is 0 at both ends and equals the rise at t =
// 0.5. With 5 coins and a rise of 2, the lifts are 0, 1.5, 2, 1.5 and 0. A count of 1 would divide
// zero by zero, which the layout's own check rules out.
void AddCoins(Object& root, const SegmentLayout::CoinRow& row) {
    for (int i = 0; i < row.count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(row.count - 1);
        Pieces::Place(root, "Coin", Lerp(row.from, row.to, t) + Vec2{0, 4 * row.rise * t * (1 - t)}).Add<Coin>();
    }
}

void AddSpawnPoints(Object& root, const SegmentLayout& layout) {
    for (const auto& [at, chance] : layout.enemies) {
        Pieces::Place(root, "EnemySpawner", at).Add<EnemySpawner>("enemy_tables/" + layout.world, chance);
    }
    for (const auto& [at, chance] : layout.bosses) {
        // Bosses use the same spawner as enemies and differ only in the table: for "forest" it is
        // "enemy_tables/forest_bosses".
        Pieces::Place(root, "BossSpawner", at).Add<EnemySpawner>("enemy_tables/" + layout.world + "_bosses", chance);
    }
    for (const auto& [at, chance] : layout.ore) {
        Pieces::Place(root, "OreSpawner", at).Add<ResourceNodeSpawner>(chance);
    }
    for (const Vec2 at : layout.crates) {
        Pieces::Place(root, "CrateSpawner", at).Add<DestructibleSpawner>();
    }
    for (const Vec2 at : layout.powerUps) {
        Pieces::Place(root, "PowerUpSpawner", at).Add<PowerUpSpawner>();
    }
}

void AddMarkers(Object& root, const SegmentLayout& layout) {
    // A zone holds two x values, not a point: {10, 25} gives a box 15 wide that starts at x = 10
    // on the ground line.
    for (const Vec2 zone : layout.cameraZones) {
        Pieces::AddTrigger(root.AddChild("CameraZone"), Layer::CAMERA_ZONE,
                           {{zone.x, 0}, {zone.y - zone.x, Pieces::SKY_HIGH}});
    }
    if (layout.guide) {
        Pieces::Place(root, "Guide", layout.guide->at).Add<TutorialNPC>(layout.guide->type);
    }
    if (layout.hardmodeStart) {
        Object& start = Pieces::Place(root, "HardmodeStart", {*layout.hardmodeStart, 0});
        start.Add<SpriteRenderer>("props/road/hardmode_banner", SortingLayer::PROPS);
        // Reaches 1 unit to either side of the banner, and too high to be jumped over.
        Pieces::AddTrigger(start, Layer::RELAYS, Pieces::Standing({2, Pieces::SKY_HIGH}));
        start.Add<HardmodeTrigger>();
    }
}

}  // namespace

void BuildSegment(Object& root, const SegmentLayout& layout) {
    root.Add<LevelSegmentReset>();
    BuildTerrain(root, layout);
    for (const auto& row : layout.coins) {
        AddCoins(root, row);
    }
    for (const auto& trap : layout.traps) {
        BuildTrap(root, trap);
    }
    for (const auto& gate : layout.gates) {
        BuildGate(root, gate, layout);
    }
    AddSpawnPoints(root, layout);
    AddMarkers(root, layout);
}

}  // namespace soulstride
