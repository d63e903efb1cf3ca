#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Record.h"
#include "progression/tutorial/TutorialType.h"

namespace soulstride {

/// A file of `assets/data/segments/`: one stretch of the road. Places are [x, y] in world units, from the segment's
/// left end on the ordinary ground line. See `docs/segments.md`.
struct SegmentLayout {
    /// Level ground up to `to`, from where the stretch before ends. A step up is a wall.
    struct Stretch {
        float to = 0;
        float y = 0;
        void Members(Record& record);
    };

    /// Solid from above only. `at` is the left end of its top.
    struct Ledge {
        enum class Size { small, medium, large };

        Vec2 at{};
        Size size = Size::medium;
        void Members(Record& record);
    };

    /// Evenly spaced along a line that bends up by `rise` in its middle.
    struct CoinRow {
        Vec2 from{};
        Vec2 to{};
        int count = 1;
        float rise = 0;
        void Members(Record& record);
    };

    struct SpawnPoint {
        Vec2 at{};
        float chance = 1;
        void Members(Record& record);
    };

    struct Trap {
        /// Ambush spikes rise as the hero comes near; pulsing ones keep a beat. An arrow is loosed when the
        /// hero is in its line, a sentry's as soon as the hero is near.
        enum class Kind { spikes, ambush_spikes, pulsing_spikes, saw, arrow, sentry };

        Kind kind = Kind::spikes;
        Vec2 at{};
        float chance = 1;
        void Members(Record& record);
    };

    /// Opened by a stomp on its plate. A hatch is a piece of road that sinks to the ground below.
    struct Gate {
        enum class Kind { portcullis, hatch };

        Kind kind = Kind::portcullis;
        Vec2 at{};
        Vec2 plate{};
        /// Where a power-up appears once it is open.
        std::optional<Vec2> prize;
        void Members(Record& record);
    };

    /// A sprite of the terrain's sheet that stands on the ground at `x`. In data: [x, "name"].
    struct Decor {
        float x = 0;
        std::string name;
        void Elements(Record& record);
    };

    struct Guide {
        TutorialType type = TutorialType::INTRODUCTION;
        Vec2 at{};
        void Members(Record& record);
    };

    /// The world's name in the paths of its terrain and its enemy tables, such as "forest".
    std::string world;
    /// From left to right; the last one ends the segment.
    std::vector<Stretch> ground;
    /// Boulders and the like, to be jumped over.
    std::vector<Vec2> blocks;
    std::vector<Ledge> ledges;
    std::vector<CoinRow> coins;
    std::vector<SpawnPoint> enemies;
    std::vector<SpawnPoint> bosses;
    std::vector<SpawnPoint> ore;
    std::vector<Vec2> crates;
    std::vector<Vec2> powerUps;
    std::vector<Trap> traps;
    std::vector<Gate> gates;
    std::vector<Decor> decor;
    /// [from, to] in x: where the camera holds its height.
    std::vector<Vec2> cameraZones;
    std::optional<Guide> guide;
    /// The x at which a prepared hard-mode run starts.
    std::optional<float> hardmodeStart;

    float Width() const { return ground.empty() ? 0 : ground.back().to; }
    float GroundHeight(float x) const;
    /// The name of a sprite of this world's terrain.
    std::string Terrain(std::string_view name) const;
    void Members(Record& record);
};

}  // namespace soulstride
