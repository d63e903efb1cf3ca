#include <gtest/gtest.h>

#include "engine/effects/Effect.h"
#include "engine/scene/Clock.h"
#include "support/Rig.h"
#include "ui/kit/Kit.h"

namespace soulstride {
namespace {

class Widgets : public testing::Test {
protected:
    Rig rig{Rig::Start::EMPTY};
    Canvas& canvas = Kit::Screen(rig.Root(), "Canvas", 0);
};

TEST_F(Widgets, ARowSharesItsRoomAndFollowsChanges) {
    Widget& row = Kit::Across(canvas, 10).Padding(20).Place(At::BOTTOM_RIGHT).Size(500, 100);
    Widget& fixed = row.Add("Fixed").Size(100, 40);
    Widget& one = row.Add("One").Grow(1);
    Widget& three = row.Add("Three").Grow(3);
    rig.Step();
    EXPECT_EQ(fixed.ScreenRect(), (Rect{{800, 650}, {100, 40}}));
    EXPECT_EQ(one.Bounds(), (Rect{{130, 20}, {85, 60}}));
    fixed.SetVisible(false);
    one.GetObject().Destroy();
    rig.Step();
    EXPECT_EQ(three.Bounds(), (Rect{{20, 20}, {460, 60}}));
}

TEST_F(Widgets, TextWrapsThenShrinksThenOverflows) {
    Widget& column = Kit::Down(canvas).Place(At::TOP_LEFT).Width(200);
    Text& text = Kit::Label(column, Theme::LABEL, "Größere Schätze für alle Helden");
    rig.Step();
    EXPECT_GT(text.Bounds().size.y, 2 * Theme::LABEL.size);
    text.Height(50);
    rig.Step();
    EXPECT_FALSE(text.Overflows());
    text.Height(24);
    rig.Step();
    EXPECT_TRUE(text.Overflows());
}

TEST_F(Widgets, ADragScrollsAndGlidesInsteadOfClicking) {
    Widget& list = Kit::List(canvas, "List");
    int clicks = 0;
    for (int i = 0; i < 40; ++i) {
        Kit::PlainButton(list, std::to_string(i)).Height(100);
        list.GetObject().Children().back()->Get<Button>()->onClick.Subscribe(&list, [&clicks] { ++clicks; });
    }
    rig.Swipe({600, 100}, {600, 300});
    const float released = list.GetObject().position.y;
    rig.Advance(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(released, -150);
    EXPECT_LT(list.GetObject().position.y, released - 100);
    rig.Tap("39");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ADialogCoversWhatIsBehindItAndOpensWhileTimeStandsStill) {
    Kit::IconButton(canvas, "Behind", "icons/ui/info").button->Place(At::TOP_LEFT);
    const Kit::Dialog dialog = Kit::MakeDialog(canvas, "Dialog", "", 400);
    EXPECT_TRUE(rig.Reach("Behind"));
    EXPECT_EQ(TheInterface().HitTest(rig.OpenSpot()), nullptr);
    Time().scale = 0;
    dialog.backdrop->SetVisible(true);
    rig.Advance(0.5f);
    EXPECT_FALSE(rig.Reach("Behind"));
    EXPECT_EQ(dialog.backdrop->GetObject().alpha, 1);
}

TEST_F(Widgets, AnEffectCompletesOnceUnlessItsTargetGoes) {
    Effect effect("vanish");
    int completions = 0;
    effect.onComplete.Subscribe(&effect, [&] { ++completions; });
    Object& target = canvas.Add("Target").GetObject();
    effect.Play(target);
    effect.Play(target);
    rig.Advance(1);
    EXPECT_FALSE(target.IsActive());
    effect.Play(target);
    target.Destroy();
    rig.Advance(1);
    EXPECT_EQ(completions, 1);
}

TEST(Touches, EvenTheShortestAreSeenToBeginAndThenToEnd) {
    Input input;
    for (int tap = 0; tap < 2; ++tap) {
        input.FingerDown(1, {5, 5});
        input.FingerUp(1, {5, 5});
    }
    for (const TouchPhase phase : {TouchPhase::BEGAN, TouchPhase::ENDED, TouchPhase::BEGAN, TouchPhase::ENDED}) {
        input.BeginFrame();
        ASSERT_EQ(input.Touches().size(), 1u);
        EXPECT_EQ(input.Touches()[0].phase, phase);
    }
}

}  // namespace
}  // namespace soulstride
