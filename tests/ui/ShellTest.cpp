/*
 * Drives the interface around the play through a Rig: the menu, the stopping of time, the blocking
 * of the HUD, the notices and the grid layout. Each test makes its own rig, acts by taps, keys or
 * direct calls, and then looks at the widgets or at the controllers' state. Two of them start from
 * an empty rig and add just the part under test.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/input/InputController.h"
#include "core/time/TimeStop.h"
#include "engine/scene/Clock.h"
#include "support/Rig.h"
#include "ui/hud/HudController.h"
#include "ui/kit/Kit.h"
#include "ui/layout/FlexibleGridLayout.h"
#include "ui/menu/TabMenu.h"
#include "ui/notices/NotificationController.h"

namespace soulstride {
namespace {

TEST(Shell, TheMenuRemembersItsTabAndLeadsBackFromASubMenu) {
    Rig rig;
    rig.Tap("MenuButton");
    rig.Tap("SettingsTab");
    rig.Tap("PatchNotesButton");
    EXPECT_FALSE(rig.FindWidget("SettingsPage"));
    rig.Tap("TopBarHeader/Back");
    rig.Tap("CloseMenu");
    rig.Tap("MenuButton");
    EXPECT_TRUE(rig.FindWidget("SettingsPage"));
}

TEST(Shell, AnOpenMenuCoversTheHudAtEveryShape) {
    Rig rig;
    rig.Tap("MenuButton");
    // A tablet at 4:3, phones from 19.5:9 to 21:9, in device pixels.
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{2532, 1170}, Vec2{2402, 1082}, Vec2{2520, 1080}}) {
        SCOPED_TRACE(fmt::format("at {} x {}", screen.x, screen.y));
        rig.RawInput().screenSize = screen;
        // The rectangles below are read without a step in between, so the new screen size needs a
        // layout of its own first.
        TheInterface().LayOut();
        const Rect menu = rig.FindWidget("Menu/Overlay/Frame")->ScreenRect();
        // Half a pixel of slack on every side, so that rounding in the layout doesn't count as a
        // gap.
        const Rect covered{menu.min - 0.5f, menu.size + 1.0f};
        for (const Widget* widget : rig.FindWidget("Hud")->GetObject().GetAllInChildren<Image>()) {
            const Rect area = widget->ScreenRect();
            if (widget->IsRunning() && area.size.x > 0 && area.size.y > 0) {
                EXPECT_TRUE(covered.Contains(area.min) && covered.Contains(area.Max()))
                    << widget->GetObject().Name() << " shows beside the menu";
            }
        }
    }
}

TEST(Shell, TimeRunsOnlyWhenNoScreenStopsIt) {
    Rig rig;
    TimeStop dialog;
    rig.Tap("MenuButton");
    // Time now has two reasons to stand still, the menu and this hold. Closing the menu takes away
    // just one, so the scale must stay 0 until the release.
    dialog.Hold();
    rig.Press(Key::ESCAPE);
    EXPECT_FALSE(TabMenu::Instance()->IsActive());
    EXPECT_EQ(Time().scale, 0);
    dialog.Release();
    EXPECT_EQ(Time().scale, 1);
}

TEST(Shell, AFightBlocksTheHudButNotTheHerosAttacks) {
    Rig rig;
    HudController::Instance()->PreventInteraction(true);
    EXPECT_FALSE(rig.Reach("MenuButton"));
    rig.TapAt(rig.OpenSpot());
    EXPECT_TRUE(InputController::Instance()->actionUp);
}

TEST(Shell, NoticesShowOneAtATime) {
    Rig rig(Rig::Start::EMPTY);
    auto& notices = rig.Root().AddChild("Notices").Add<NotificationController>();
    notices.NotifyNewQuest("first");
    notices.ShowSmallNotification("second", {});
    const auto showing = [&rig] {
        return std::pair(rig.FindWidget("NewQuestNotice") != nullptr, rig.FindWidget("SmallNotice") != nullptr);
    };
    // Each time is added to those before, so the checks fall at 2.9, 3.7, 4.2 and 6.5 seconds: the
    // quest's notice, a gap, the small notice, and nothing again. The second notice, though asked
    // for at once, must wait for the first to go.
    for (const auto& [seconds, quest, small] :
         {std::tuple{2.9f, true, false}, {0.8f, false, false}, {0.5f, false, true}, {2.3f, false, false}}) {
        rig.Advance(seconds);
        EXPECT_EQ(showing(), std::pair(quest, small)) << Time().Elapsed();
    }
}

TEST(Shell, AFlexibleGridFitsItsCellsAndCopesWithoutAny) {
    Rig rig(Rig::Start::EMPTY);
    Canvas& canvas = Kit::Screen(rig.Root(), "Canvas", 0);
    using Grid = FlexibleGridLayout;
    Widget& grid = canvas.Add<Grid>("Grid", Grid::Settings{.spacing = {10, 10}}).Size(320, 210);
    Widget& unplaced = canvas.Add<Grid>("NoRows", Grid::Settings{.fitType = Grid::FitType::FixedRows}).Add("Cell");
    // Lays the grid out while it has no cells yet, before the five are added.
    rig.Step();
    Widget* last = nullptr;
    for (int i = 0; i < 5; ++i) {
        last = &grid.Add("Cell");
    }
    rig.Step();
    // Five cells make three columns and two rows: (320 - 2 * 10) / 3 and (210 - 10) / 2 both give
    // 100. The fifth is the second of the second row, so it starts at 100 + 10 both ways.
    EXPECT_EQ(last->Bounds(), (Rect{{110, 110}, {100, 100}}));
    EXPECT_EQ(unplaced.Bounds(), Rect{});
}

}  // namespace
}  // namespace soulstride
