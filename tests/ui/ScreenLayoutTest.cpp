#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <glm/geometric.hpp>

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

/// A screen as the player holds it: its size in the browser's pixels, and the device's pixels to each.
struct Shape {
    Vec2 size;
    float ratio;
};

/// Phones held sideways from 16:9 to 21:9 and tablets at 4:3, at the pixel ratios that they come with and at 1 (what
/// lies between scales as they do), and the desktop's default window.
const Shape SHAPES[] = {
    {{1280, 720}, 1},                        // the desktop's window
    {{640, 360}, 1},      {{640, 360}, 3},   // 16:9
    {{740, 360}, 2},                         // 18.5:9, the smallest phone that it is made for
    {{844, 390}, 1},      {{844, 390}, 3},   // 19.5:9
    {{800, 360}, 1},      {{800, 360}, 3},   // 20:9
    {{915, 412}, 2.625f},                    // 20:9
    {{840, 360}, 1},      {{840, 360}, 3},   // 21:9
    {{1024, 768}, 1},     {{1024, 768}, 2},  // 4:3
};

/// In the browser's pixels: what a phone held in the hand must still show and take.
constexpr float LEAST_TEXT = 11;
constexpr float LEAST_CONTROL = 24;
/// Every control at its own size; a map zoomed out may take one down to the least above.
constexpr float LEAST_MAIN_CONTROL = 44;

/// The smallest that a screen shows, for the note that tells how far it is from the least.
struct Smallest {
    float size = 1e9f;
    std::string place;

    void Take(float candidate, const std::string& where) {
        if (candidate < size) {
            size = candidate;
            place = where;
        }
    }
};

/// How much the objects above it scale it, as a map that the player zooms does.
float ZoomOf(const Widget& widget) {
    float zoom = 1;
    for (const Object* object = widget.GetObject().Parent(); object; object = object->Parent()) {
        if (object->Get<Canvas>()) {
            break;
        }
        zoom *= object->scale.x;
    }
    return zoom;
}

void MeasureText(Text& text, float ratio, Smallest& smallest) {
    const float size = text.FittedSize() * glm::length(text.ToScreen().x) / ratio;
    const std::string place = PathOf(text.GetObject()) + " \"" + text.GetText() + "\"";
    smallest.Take(size, place);
    EXPECT_GE(size, LEAST_TEXT - 0.05f) << "too small to read, at " << size << " px: " << place;
}

void MeasureControl(const Widget& control, float ratio, Smallest& smallest) {
    const Vec2 area = control.ScreenRect().size / ratio;
    const float side = std::min(area.x, area.y);
    const std::string place = PathOf(control.GetObject());
    smallest.Take(side, place);
    EXPECT_GE(side, LEAST_CONTROL - 0.05f) << "too small to hit, at " << side << " px: " << place;
    EXPECT_GE(side / ZoomOf(control), LEAST_MAIN_CONTROL - 0.05f)
        << "too small to hit, at " << side << " px: " << place;
}

class ScreenLayout : public testing::TestWithParam<const Shot*> {};

TEST_P(ScreenLayout, FitsInEveryLanguageAndShape) {
    Smallest text, control;
    for (const std::string locale : {"en", "de"}) {
        const auto rig = GetParam()->Stage({}, locale);
        for (const Shape shape : SHAPES) {
            const Vec2 screen = shape.size * shape.ratio;
            SCOPED_TRACE(fmt::format("{} at {} x {} by {}", locale, shape.size.x, shape.size.y, shape.ratio));
            rig->RawInput().screenSize = screen;
            TheInterface().LayOut();
            for (Widget* widget : rig->Root().GetAllInChildren<Widget>()) {
                auto* asText = dynamic_cast<Text*>(widget);
                const bool isControl = dynamic_cast<Button*>(widget) || dynamic_cast<Slider*>(widget);
                if (asText && asText->IsVisible()) {
                    CheckText(*asText);
                } else if (isControl && widget->IsVisible()) {
                    CheckControl(*widget, screen);
                }
                // What is shown, as the player sees it. Texts without letters, and hidden ones, show nothing.
                if (asText && asText->IsRunning() && !asText->GetText().empty()) {
                    MeasureText(*asText, shape.ratio, text);
                } else if (isControl && widget->IsRunning()) {
                    MeasureControl(*widget, shape.ratio, control);
                }
            }
        }
        EXPECT_EQ(rig->Errors(), std::vector<std::string>{});
        for (const Rig::LogLine& line : rig->log) {
            EXPECT_FALSE(line.text.starts_with("Missing translation")) << line.text;
        }
    }
    for (const auto& [kind, smallest] : {std::pair{"text", &text}, {"control", &control}}) {
        if (!smallest->place.empty()) {
            fmt::print("smallest {} {:.1f} px: {}\n", kind, smallest->size, smallest->place);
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
