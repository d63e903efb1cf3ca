/*
 * Checks the pieces of road that the levels are built from. One parameterised test sends the hero
 * through the segments at several speeds and frame rates, with simple rules for when to jump. The
 * others compare the segment files with the tables that use them, watch the strip of three copies
 * being refilled during a long run, and swap the tables while the hero is running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/debug/DebugGlobals.h"
#include "engine/data/Assets.h"
#include "run/hero/Player.h"
#include "run/movement/MovementController.h"
#include "run/segments/LevelSegmentSpawner.h"
#include "run/segments/SegmentLayout.h"
#include "run/segments/WorldSegmentSO.h"
#include "run/worlds/World.h"
#include "support/Road.h"

namespace soulstride {
namespace {

// One way of running through the segments. The bonus is asked for again in every round of the
// drive, so it does not decay, and the name becomes part of the test's name.
struct Drive {
    const char* name;
    int framesPerSecond;
    int bonus;
    /// Jumps whenever it can and so takes the high routes, instead of only tapping at walls.
    bool restless;
    /// Starts on the lower path where a segment has one.
    bool underground = false;
};

// Found by GoogleTest through the argument's type, so it must stay in Drive's namespace.
// PrintToStringParamName builds the test names from this output, so a name may hold only letters,
// digits and underscores.
void PrintTo(const Drive& drive, std::ostream* out) {
    *out << drive.name;
}

class EverySegment : public testing::TestWithParam<Drive> {
protected:
    /// Returns whether the hero came out at the far end.
    bool DriveThrough(const SegmentLayout& layout) {
        Player* hero = Player::Instance();
        // Gives up after 30 rounds for each frame of a second, which is 300 at 10 frames a second.
        // A hero who is stuck therefore ends in false and not in an endless loop.
        for (int frame = 0; frame < 30 * GetParam().framesPerSecond; ++frame) {
            // Refills the health in every round, so that only the shape of the road can end the
            // drive.
            hero->SetHealth(1);
            MovementController::Instance()->IncSpeed(GetParam().bonus);
            Steer(*hero, layout);
            // More than 2.5 below the ground at this point means that the hero fell through: with
            // the ground at 0, a height of -2.6 fails. A hero held at an obstacle is exempt.
            if (hero->GetObject().position.y < layout.GroundHeight(Road::Progress()) - 2.5f && !hero->IsAtObstacle()) {
                return false;
            }
            if (Road::Progress() >= layout.Width()) {
                // The hero must have come back up to the main road; reaching the end on the lower
                // path does not count.
                return hero->GetObject().position.y > -0.1f;
            }
        }
        return false;
    }

    void Steer(Player& hero, const SegmentLayout& layout) {
        // Moves the hero down by hand where the ground drops below -5. The check for a height
        // above -1 keeps this from being repeated once it is down there.
        if (GetParam().underground && layout.GroundHeight(Road::Progress()) < -5 && hero.GetObject().position.y > -1) {
            hero.GetObject().position.y = -5;
        }
        const bool highUp = hero.GetObject().position.y > 4;
        if (hero.IsGrounded() && (GetParam().restless || hero.IsAtObstacle())) {
            // A hero above 4 gets the long jump even in a drive that otherwise only taps at walls.
            rig.HoldAt(rig.OpenSpot(), GetParam().restless || highUp ? 0.4f : 0);
        }
        rig.Step();
    }

    // GetParam() can be used here because GoogleTest sets the parameter before it constructs the
    // fixture.
    Rig rig{{.framesPerSecond = GetParam().framesPerSecond}};
};

TEST_P(EverySegment, LetsTheHeroThroughWithoutAStomp) {
    DebugGlobals::Instance()->preventCombat = true;
    for (const std::string& path : Assets().List("segments")) {
        const SegmentLayout& layout = Assets().Load<SegmentLayout>(path);
        const bool hasLowerPath =
            std::ranges::any_of(layout.ground, [](const auto& stretch) { return stretch.y < -5; });
        // The underground drives skip segments without a lower path, where they would have nothing
        // of their own to test. The limit of -5 matches the one in Steer.
        if (hasLowerPath || !GetParam().underground) {
            Road::Lay(path);
            EXPECT_TRUE(DriveThrough(layout)) << path << " at x = " << Road::Progress();
        }
    }
    EXPECT_EQ(rig.Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Run, EverySegment,
                         testing::Values(Drive{"BaseSpeed", 30, 0, false}, Drive{"HighestBonus", 30, 4, false},
                                         Drive{"Stuttering", 10, 4, false}, Drive{"Jumping", 30, 4, true},
                                         Drive{"LowerPath", 60, 0, false, true},
                                         Drive{"LowerPathAtHighestBonus", 120, 4, false, true}),
                         testing::PrintToStringParamName());

TEST(Segments, EachWorldHasItsVarietyAndEveryFileIsInATable) {
    Rig rig(Rig::Start::EMPTY);
    for (const WorldName name : EnumValues<WorldName>()) {
        const std::size_t count = World::Load(name).worldSegmentSO->WorldSegments().lootDropItems.size();
        EXPECT_GE(count, name == WorldName::DEATH_REALM ? 3u : 12u) << EnumName(name);
        EXPECT_GE(World::Load(name).scenery.size(), 4u) << EnumName(name);
    }
    // The title segment is listed by hand, so it needs no row in a table. The two sets must be
    // equal, so both a file without a row and a row without a file fail the test.
    std::set<std::string> used{"segments/forest/title"};
    for (WorldSegmentSO* table : Assets().LoadAll<WorldSegmentSO>("segment_tables")) {
        for (const auto& row : table->WorldSegments().lootDropItems) {
            used.insert(row.item.name);
        }
    }
    const auto files = Assets().List("segments");
    EXPECT_EQ(used, std::set(files.begin(), files.end()));
    EXPECT_EQ(rig.Errors(), std::vector<std::string>{});
}

TEST(Segments, TheStripStaysSeamlessAndIsRefilledOutOfSight) {
    Rig rig;
    Road::LayCustom();
    const auto& strip = LevelSegmentSpawner::Instance()->ActiveSegments();
    std::set<const Object*> copies;
    // 40 s at 60 frames a second, long enough for the strip to be refilled many times.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        rig.Step();
        ASSERT_EQ(strip.size(), 3u);
        // The second segment must end where the third begins, or a gap or overlap would show in
        // the road. The next two checks keep the start of the first left of -14 and that of the
        // last right of 30, so that changes at either end stay out of view.
        ASSERT_NEAR(strip[1].RightSidePosX(), strip[2].spawnedObject->position.x, 0.005f);
        ASSERT_LT(strip[0].spawnedObject->position.x, -14);
        ASSERT_GT(strip[2].spawnedObject->position.x, 30);
        copies.insert(strip[2].spawnedObject);
    }
    EXPECT_EQ(copies.size(), 3u) << "copies are used again";
}

TEST(Segments, AHotSwapKeepsTheScreenAndForgetsAnEarlierFirstRow) {
    Rig rig;
    DebugGlobals::Instance()->preventCombat = true;
    Road::LayCustom();
    auto* spawner = LevelSegmentSpawner::Instance();
    const auto table = [](const char* name) {
        return &Assets().Load<WorldSegmentSO>(std::string("segment_tables/") + name);
    };
    const auto nextSegment = [&] {
        // A new last object shows that the strip was refilled. The name is read only after that,
        // since until then the back of the strip is the old segment.
        const Object* last = spawner->ActiveSegments().back().spawnedObject;
        EXPECT_TRUE(rig.AdvanceUntil([&] { return spawner->ActiveSegments().back().spawnedObject != last; }));
        return spawner->ActiveSegments().back().dropItem->item.name;
    };
    spawner->HotSwapLevelSegments(table("coast_first"), table("cavern_first"));
    // The swap leaves the strip as it is; the new tables count only from the next refill. That
    // takes the first row from the second table, and later ones come from the first table.
    EXPECT_EQ(spawner->ActiveSegments().back().dropItem->item.name, "Test");
    EXPECT_EQ(nextSegment(), "segments/cavern/mouth");
    EXPECT_EQ(nextSegment(), "segments/coast/landing");

    // Returns the table in use until now. This call also sets a first row that is never spawned,
    // and the next swap, with nullptr, must forget it: otherwise the cavern's mouth would come
    // before the coast's landing.
    EXPECT_EQ(spawner->HotSwapLevelSegments(table("forest"), table("cavern_first")), table("coast_first"));
    spawner->HotSwapLevelSegments(table("coast_first"), nullptr);
    EXPECT_EQ(nextSegment(), "segments/coast/landing");
}

}  // namespace

}  // namespace soulstride
