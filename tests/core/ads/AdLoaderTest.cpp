#include <gtest/gtest.h>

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

    Rig rig{Rig::Start::EMPTY};
    Button& button = *Kit::TextButton(Kit::Screen(rig.Root(), "Canvas", 0), "Watch", "").button;
    AdLoader& loader = button.GetObject().Add<AdLoader>(AdPlacement::REANIMATION, button);
    int rewards = 0;
};

TEST_F(Advertisements, OneWatchedToTheEndPaysOnce) {
    loader.ShowAd();
    rig.Advance(LocalAdService::DURATION - 0.5f);
    EXPECT_EQ(std::pair(rewards, Time().scale), std::pair(0, 0.0f));
    rig.Advance(1);
    loader.OnAdShowComplete("Reanimation", AdCompletionState::COMPLETED);
    EXPECT_EQ(std::pair(rewards, Time().scale), std::pair(1, 1.0f));
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(Advertisements, ASkippedOnePaysNothing) {
    rig.Tap("SkipAd");
    rig.Advance(LocalAdService::DURATION + 1);
    EXPECT_EQ(std::pair(rewards, Time().scale), std::pair(0, 1.0f));
    EXPECT_FALSE(button.IsInteractable());
}

}  // namespace
}  // namespace soulstride
