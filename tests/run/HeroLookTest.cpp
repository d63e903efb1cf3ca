/*
 * Checks two parts of the hero's look: the outline that shows the eternal armor's potential, and
 * the trail of afterimages behind the run. The outline tests change the world level or a setting
 * and compare the drawn colour with the tuned one. The trail tests share a fixture that has
 * already run for a second, and they read the images from the children of the trail's object. Both
 * groups use the real settings menu to switch the effect off.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/settings/PlayerPreferences.h"
#include "engine/graphics/Figure.h"
#include "engine/scene/Object.h"
#include "items/eternal/EternalArmorController.h"
#include "run/hero/HeroTuning.h"
#include "run/hero/ShadowTrail.h"
#include "run/movement/GameData.h"
#include "run/movement/MovementController.h"
#include "run/worlds/WorldController.h"
#include "support/Gear.h"
#include "support/Road.h"
#include "support/Unlocks.h"

namespace soulstride {
namespace {

using enum EquipmentType;
using enum RarityStars;

Color Outline() {
    return Player::Instance()->GetAnimator().GetObject().Get<Figure>()->outline;
}

// Takes the expected colour from the tuning, so the tests still hold when the colours are changed
// there.
Color OutlineAt(float potential) {
    return HeroTuning::Load().outline.Evaluate(potential);
}

// Leaves the menu open; a test that wants the run to go on has to tap CloseMenu itself.
void OpenSettings(Rig& rig) {
    rig.Tap("MenuButton");
    rig.Advance(0.4f);
    rig.Tap("SettingsTab");
}

TEST(HeroOutline, ShowsTheEternalArmorsPotentialWhileThePlayerWantsIt) {
    Rig rig;
    EXPECT_EQ(Outline(), TRANSPARENT);
    SwitchOn(Feature::ETERNAL_ARMOR);
    // The first sword gets its affinity and is then replaced by a plain one. The assertion below
    // makes sure that this has produced an eternal armor, without which the outline would stay
    // clear.
    Gear::Wear(Gear::Piece(SWORD, ONE, {{EquipmentStats::DAMAGE_FLAT, 400}})).SetAffinity(50);
    Gear::Wear(Gear::Piece(SWORD, ONE));
    ASSERT_TRUE(EternalArmorController::Instance()->HasEternalArmor());

    auto* worlds = WorldController::Instance();
    worlds->IncCurrentWorldLevel(199);
    EXPECT_EQ(Outline(), OutlineAt(1));
    worlds->ReduceWorldLevel(WorldName::FOREST, 50);
    ASSERT_NEAR(EternalArmorController::Instance()->Potential(), 0.25f, 0.001f);
    EXPECT_EQ(Outline(), OutlineAt(0.25f));
    // If the tuning gave both potentials the same colour, the two comparisons above would not show
    // that the outline follows the potential.
    EXPECT_NE(OutlineAt(0.25f), OutlineAt(1));

    OpenSettings(rig);
    rig.Tap("OutlineToggle");
    EXPECT_FALSE(PlayerPreferences::Instance()->ShowEternalArmorOutline());
    EXPECT_EQ(Outline(), TRANSPARENT);
    // A change of level moves the potential and could redraw the outline, but it must stay clear
    // while the setting is off.
    worlds->IncCurrentWorldLevel(1);
    EXPECT_EQ(Outline(), TRANSPARENT);
    rig.Tap("OutlineToggle");
    // The level has risen by one since the last coloured outline, so the colour must come from the
    // present potential and not from the earlier 0.25.
    EXPECT_EQ(Outline(), OutlineAt(EternalArmorController::Instance()->Potential()));
}

TEST(HeroOutline, StaysClearWithoutTheEternalArmor) {
    Rig rig;
    OpenSettings(rig);
    rig.Tap("OutlineToggle");
    rig.Tap("OutlineToggle");
    EXPECT_TRUE(PlayerPreferences::Instance()->ShowEternalArmorOutline());
    EXPECT_EQ(Outline(), TRANSPARENT);
}

class Afterimages : public testing::Test {
protected:
    Afterimages() {
        // Fixes the run at 8 units a second, the 8 from which the tests work out their distances.
        GameData::Load().maxSpeed = 8;
        Road::LayCustom();
        rig.Advance(1);
    }

    static std::vector<Object*> Live() {
        std::vector<Object*> live;
        std::ranges::copy_if(ShadowTrail::Instance()->GetObject().Children(), std::back_inserter(live),
                             [](const Object* image) { return image->IsActive(); });
        return live;
    }

    /// The one left most lately.
    static Object& Newest() {
        // Images drift to the left as the road passes, so the latest has the greatest x. At least
        // one image must be live, as the maximum of an empty range is undefined.
        return *std::ranges::max(Live(), {}, [](const Object* image) { return image->WorldPosition().x; });
    }

    static float Alpha(const Object& image) { return image.Get<PoseRenderer>()->color.a; }

    Rig rig;
};

TEST_F(Afterimages, FollowTheRunFadeAndLastASecond) {
    const HeroTuning::Trail& trail = HeroTuning::Load().trail;
    rig.Advance(2);
    // As many as are made in a second: each one goes after a second.
    EXPECT_NEAR(static_cast<float>(Live().size()), 1 / trail.timeBetweenSpawns, 1.5f);
    const float heroX = Player::Instance()->GetAnimator().GetObject().WorldPosition().x;
    Object& image = Newest();
    // The newest image can be at most one spawn interval old, so it lies no further from the hero
    // than the run covers in that time. An interval of 0.1 s, for example, would allow 0.8 and the
    // margin of 0.01.
    EXPECT_NEAR(image.WorldPosition().x, heroX, 8 * trail.timeBetweenSpawns + 0.01f);
    EXPECT_FALSE(image.Get<PoseRenderer>()->pose.Bounds().size == Vec2{});
    const float x = image.WorldPosition().x;
    const float alpha = Alpha(image);
    EXPECT_GT(alpha, trail.targetAlpha);

    rig.Advance(0.1f);
    EXPECT_NEAR(image.WorldPosition().x, x - 8 * trail.horizontalMoveSpeedModifier * 0.1f, 0.15f);
    EXPECT_LT(Alpha(image), alpha);
    // 0.8 s have now passed since the image was picked. It is still within its second of life, but
    // its fading has already ended at exactly targetAlpha.
    rig.Advance(0.7f);
    EXPECT_TRUE(image.IsActive());
    EXPECT_EQ(Alpha(image), trail.targetAlpha);
}

TEST_F(Afterimages, StayPutWhileTheRunStopsAndGoWhenTheTrailIsSwitchedOff) {
    const HeroTuning::Trail& trail = HeroTuning::Load().trail;
    MovementController::Instance()->StopMoving();
    rig.Advance(0.5f);
    Object& image = Newest();
    const float x = image.WorldPosition().x;
    rig.Advance(0.3f);
    EXPECT_EQ(image.WorldPosition().x, x);
    // Images go on being made and removed while the hero stands, so after two more seconds there
    // is still about one second's worth of them.
    rig.Advance(2);
    EXPECT_NEAR(static_cast<float>(Live().size()), 1 / trail.timeBetweenSpawns, 1.5f);

    OpenSettings(rig);
    rig.Tap("TrailToggle");
    // Switching the trail off clears the live images at once, without waiting for their second to
    // end.
    EXPECT_TRUE(Live().empty());
    rig.Tap("CloseMenu");
    rig.Advance(1);
    EXPECT_TRUE(Live().empty());
}

}  // namespace

}  // namespace soulstride
