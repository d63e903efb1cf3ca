/*
 * Feeds touches, keys and the wheel through a Rig and checks what InputController, PinchZoom and
 * HoldButton make of them. The fixture gives each test a fresh rig, an empty canvas and a spot on
 * the right that no widget covers at first. Flags such as SwipedDown are read straight after the
 * gesture that sets them.
 */
#include <gtest/gtest.h>

#include "core/input/HoldButton.h"
#include "core/input/InputController.h"
#include "core/input/PinchZoom.h"
#include "support/Rig.h"
#include "ui/kit/Kit.h"

namespace soulstride {
namespace {

class Gestures : public testing::Test {
protected:
    Rig rig{Rig::Start::EMPTY};
    InputController& input = *InputController::Instance();
    Canvas& canvas = Kit::Screen(rig.Root(), "Canvas", 0);
    const Vec2 spot{900, 400};
};

TEST_F(Gestures, TellsSwipesFromTaps) {
    // Down is negative y. A swipe has to be both long and quick: 25 down in 0.1 seconds is one,
    // but the same way in 0.25 seconds, or only 20, is a tap. Quick moves up or aslant are neither
    // a tap nor a swipe down.
    const struct {
        Vec2 way;
        float seconds;
        bool tap, down;
    } CASES[] = {{{0, -25}, 0.1f, false, true},
                 {{0, -25}, 0.25f, true, false},
                 {{0, -20}, 0.1f, true, false},
                 {{30, -30}, 0.1f, false, false},
                 {{0, 40}, 0.1f, false, false}};
    for (const auto& [way, seconds, tap, down] : CASES) {
        rig.Swipe(spot, spot + way, seconds);
        EXPECT_EQ(std::pair(input.TappedRight(), input.SwipedDown()), std::pair(tap, down))
            << way.y << " in " << seconds;
    }
    rig.Press(Key::DOWN);
    EXPECT_TRUE(input.SwipedDown());
}

TEST_F(Gestures, AHoldEndsSoonAfterItsTouchHoweverThatEnds) {
    rig.HoldAt(spot, 0.4f);
    EXPECT_TRUE(input.IsStationary());
    rig.Advance(0.15f);
    EXPECT_FALSE(input.IsStationary());

    // This finger is never lifted, so only the suspension can end the hold.
    rig.RawInput().FingerDown(1, spot);
    rig.Advance(0.4f);
    EXPECT_TRUE(input.IsStationary());
    rig.Suspend(1);
    EXPECT_FALSE(input.IsStationary());
}

TEST_F(Gestures, TouchesOnTheInterfaceAreNoActions) {
    // Covers the corner up to 200 in both directions, so it lies under the tap at 100, 100 and not
    // under the spot.
    Kit::Panel(canvas, "Panel").Size(200, 200).Place(At::BOTTOM_LEFT);
    rig.Step();
    rig.TapAt(spot);
    EXPECT_TRUE(input.actionUp);
    rig.TapAt({100, 100});
    // The touch itself is still reported; it just sets off no action in the game.
    EXPECT_TRUE(input.Tapped());
    EXPECT_FALSE(input.actionUp);
    rig.Press(Key::SPACE);
    EXPECT_TRUE(input.actionDown);
}

TEST_F(Gestures, TheWheelZoomsWithinLimits) {
    Object& map = rig.Root().AddChild("Map");
    map.Add<PinchZoom>(map);
    // The map keeps its scale from one turn to the next: 50 pixels bring it to 1.05, then the huge
    // turns run into the upper and the lower limit.
    for (const auto& [pixels, scale] : {std::pair{50.0f, 1.05f}, {5000.0f, 2.0f}, {-5000.0f, PinchZoom::LEAST}}) {
        rig.RawInput().WheelTurned(pixels);
        rig.Step();
        EXPECT_FLOAT_EQ(map.scale.x, scale);
    }
}

TEST_F(Gestures, AHoldButtonFiresOnceItsBarIsFull) {
    Button& button = *Kit::TextButton(canvas, "Hold", "").button;
    auto& hold = button.GetObject().Add<HoldButton>(*Kit::Bar(button, "Bar", Kit::Fill::GOLD).bar);
    int fired = 0;
    hold.OnSliderFull.Subscribe(&hold, [&fired] { ++fired; });
    rig.Hold("Hold", 0.2f);
    // Were the bar to go on filling after the release, this second would let it fire.
    rig.Advance(1);
    EXPECT_EQ(fired, 0);
    rig.Hold("Hold", 2);
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace soulstride
