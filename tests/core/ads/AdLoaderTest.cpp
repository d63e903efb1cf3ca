/*
 * Follows an advertisement from the tap on its button to the reward, or to none if it is skipped,
 * and measures how readable its countdown is. The fixture builds the button and its AdLoader first
 * and adds the service afterwards, then taps the button, so each test begins with an advertisement
 * already showing. The loader's onAdComplete counts the rewards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/ads/AdController.h"
#include "core/ads/AdLoader.h"
#include "core/ads/LocalAdService.h"
#include "engine/scene/Clock.h"
#include "support/Rig.h"
#include "ui/kit/Kit.h"

namespace soulstride {
namespace {

class Advertisements : public testing::Test {
protected:
    void SetUp() override {
        loader.onAdComplete.Subscribe(&loader, [this] { ++rewards; });
        rig.Step();
        EXPECT_FALSE(button.IsInteractable()) << "before the service is there";
        Object& host = rig.Root().AddChild("Advertising");
        host.Add<AdController>(host.Add<LocalAdService>());
        rig.Tap("Watch");
    }

    // Members are initialised in the order they are declared: the button needs the rig's scene,
    // and the loader sits on the button's object.
    Rig rig{Rig::Start::EMPTY};
    Button& button = *Kit::TextButton(Kit::Screen(rig.Root(), "Canvas", 0), "Watch", "").button;
    AdLoader& loader = button.GetObject().Add<AdLoader>(AdPlacement::REANIMATION, button);
    int rewards = 0;
};

TEST_F(Advertisements, OneWatchedToTheEndPaysOnce) {
    // One is already on since SetUp, so this asks for a second in the middle of it; still only one
    // reward may come.
    loader.ShowAd();
    rig.Advance(LocalAdService::DURATION - 0.5f);
    // Half a second before the end nothing is paid yet, and the game's time stands still.
    EXPECT_EQ(std::pair(rewards, Time().scale), std::pair(0, 0.0f));
    rig.Advance(1);
    // The end is reported once more by hand, and must not pay again.
    loader.OnAdShowComplete("Reanimation", AdCompletionState::COMPLETED);
    EXPECT_EQ(std::pair(rewards, Time().scale), std::pair(1, 1.0f));
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(Advertisements, ASkippedOnePaysNothing) {
    rig.Tap("SkipAd");
    // Waits past the moment at which the advertisement would have ended, so a reward that came
    // late would show.
    rig.Advance(LocalAdService::DURATION + 1);
    EXPECT_EQ(std::pair(rewards, Time().scale), std::pair(0, 1.0f));
    EXPECT_FALSE(button.IsInteractable());
}

/// As the web's guidelines for accessible content reckon it, from 1 to 21.
float Contrast(Color a, Color b) {
    const auto luminance = [](Color color) {
        // Undoes the gamma curve of sRGB, which is a straight line near black and a power above
        // it.
        const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    };
    const float first = luminance(a), second = luminance(b);
    // Lighter over darker, so the order of the arguments does not matter. White on black gives
    // 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(first, second) + 0.05f) / (std::min(first, second) + 0.05f);
}

TEST_F(Advertisements, TheCountdownReadsClearlyOnTheCard) {
    // Tries out the reckoning itself on a pair that comes to about 17.
    EXPECT_GT(Contrast(WHITE, Color::Hex(0x22162b)), 15);
    loader.ShowAd();
    Text& words = *rig.FindWidget("Countdown/Label")->GetObject().Get<Text>();
    EXPECT_EQ(words.GetText(), "Your reward in 5 seconds");
    // Not on a bar: what lies behind the words there is the bar's light fill.
    EXPECT_EQ(words.GetObject().GetInParents<ProgressBar>(), nullptr);
    // 4.5 is the least those guidelines ask for text of normal size.
    EXPECT_GE(Contrast(words.Style().color, rig.FindWidget("AdCard")->GetObject().Get<Image>()->color), 4.5f);
}

}  // namespace
}  // namespace soulstride
