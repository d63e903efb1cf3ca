#include <gtest/gtest.h>

#include <algorithm>

#include "support/Shots.h"
#include "ui/kit/Kit.h"

namespace soulstride {
namespace {

std::string PathOf(const Object& object) {
    return (object.Parent() ? PathOf(*object.Parent()) + "/" : "") + object.Name();
}

bool IsScrolled(const Widget& widget) {
    return widget.GetObject().GetInParents<ScrollView>() != nullptr;
}

void CheckText(Text& text) {
    const std::string place = PathOf(text.GetObject()) + " \"" + text.GetText() + "\"";
    EXPECT_FALSE(text.Overflows()) << "overflows its box: " << place;
    EXPECT_GE(text.Style().size, Text::SMALLEST_SIZE) << "too small: " << place;
}

void CheckControl(const Widget& control, Vec2 screen) {
    const std::string place = PathOf(control.GetObject());
    EXPECT_GE(std::min(control.Bounds().size.x, control.Bounds().size.y), Theme::TOUCH - 0.5f)
        << "too small: " << place;
    const Rect area = control.ScreenRect();
    const Rect window{Vec2{-1}, screen + 2.0f};
    // A bar that has slid out of sight altogether is hidden, not misplaced.
    if (!IsScrolled(control) && area.Overlaps({Vec2{1}, screen - 2.0f})) {
        EXPECT_TRUE(window.Contains(area.min) && window.Contains(area.Max())) << "off the screen: " << place;
    }
}

/// The screens that a player sees the game on, in device pixels: phones held sideways from 16:9 to 21:9 and tablets at
/// 4:3, each at a pixel ratio of 1 and of 3 (what lies between scales as they do), and the desktop's default window.
const Vec2 SCREENS[] = {
    {1280, 720},                // the desktop's window
    {640, 360},  {1920, 1080},  // 16:9
    {844, 390},  {2532, 1170},  // 19.5:9
    {800, 360},  {2400, 1080},  // 20:9
    {840, 360},  {2520, 1080},  // 21:9
    {1024, 768}, {2048, 1536},  // 4:3
};

class ScreenLayout : public testing::TestWithParam<const Shot*> {};

TEST_P(ScreenLayout, FitsInEveryLanguageAndShape) {
    for (const std::string locale : {"en", "de"}) {
        const auto rig = GetParam()->Stage({}, locale);
        for (const Vec2 screen : SCREENS) {
            SCOPED_TRACE(locale + " at " + std::to_string(static_cast<int>(screen.x)) + " x " +
                         std::to_string(static_cast<int>(screen.y)));
            rig->RawInput().screenSize = screen;
            TheInterface().LayOut();
            for (Widget* widget : rig->Root().GetAllInChildren<Widget>()) {
                if (auto* text = dynamic_cast<Text*>(widget); text && text->IsVisible()) {
                    CheckText(*text);
                } else if ((dynamic_cast<Button*>(widget) || dynamic_cast<Slider*>(widget)) && widget->IsVisible()) {
                    CheckControl(*widget, screen);
                }
            }
        }
        EXPECT_EQ(rig->Errors(), std::vector<std::string>{});
        for (const Rig::LogLine& line : rig->log) {
            EXPECT_FALSE(line.text.starts_with("Missing translation")) << line.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shots, ScreenLayout, testing::ValuesIn(Shot::All()), [](const auto& shot) {
    std::string name = shot.param->name;
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
}  // namespace soulstride
