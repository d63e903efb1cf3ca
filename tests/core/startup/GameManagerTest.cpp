#include <gtest/gtest.h>

#include "core/startup/GameManager.h"
#include "engine/graphics/Camera.h"
#include "engine/widgets/Controls.h"
#include "support/Rig.h"

namespace soulstride {
namespace {

using enum GameState;

GameState StateAfterBoot(Rig& rig) {
    rig.Advance(0.5f);
    return GameManager::Instance()->gameState;
}

TEST(StartUp, PassesThroughEveryStateIntoPlay) {
    Rig rig(Rig::Start::BOOT);
    ASSERT_EQ(StateAfterBoot(rig), FIRST_APP_START);
    std::vector<GameState> states;
    GameManager& game = *GameManager::Instance();
    game.onGameStateChanged.Subscribe(&game, [&states](GameState state) { states.push_back(state); });
    rig.Tap("Play");
    EXPECT_TRUE(states.empty());
    rig.Tap("AcceptTerms");
    rig.Tap("Play");
    rig.Advance(1);
    EXPECT_EQ(game.gameState, TITLE_SCREEN);
    rig.TapAt({640, 520});  // On the logo.
    rig.Advance(1.5f);
    EXPECT_EQ(states, (std::vector{TITLE_SCREEN, LOADING_MAIN_SCENE, LOAD_SAVE_GAME, UNLOAD_TITLE_SCREEN, PLAYING}));
    EXPECT_FALSE(rig.FindWidget("TitleScreen"));
    EXPECT_EQ(FindAll<Camera>().size(), 1u);
    EXPECT_EQ(rig.Errors(), std::vector<std::string>{});
}

TEST(StartUp, TheWordsBesideTheTermsSwitchTurnItToo) {
    Rig rig(Rig::Start::BOOT);
    ASSERT_EQ(StateAfterBoot(rig), FIRST_APP_START);
    const Widget& words = *rig.FindWidget("Consent/Label");
    const Vec2 middle = words.ScreenRect().Center();
    for (const bool on : {true, false}) {
        rig.TapAt({middle.x, rig.RawInput().screenSize.y - middle.y});
        EXPECT_EQ(rig.FindWidget("AcceptTerms")->GetObject().Get<Toggle>()->IsOn(), on);
        EXPECT_EQ(rig.FindWidget("Play")->GetObject().Get<Button>()->IsInteractable(), on);
    }
}

TEST(StartUp, AsksAgainOnlyIfTheTermsWereDeclined) {
    for (const auto& [taps, next] : {std::pair{1, TITLE_SCREEN}, {2, FIRST_APP_START}}) {
        Rig rig(Rig::Start::BOOT);
        for (int i = 0; i < taps; ++i) {
            rig.Tap("AcceptTerms");
        }
        rig.Quit();
        rig.Launch(Rig::Start::BOOT);
        EXPECT_EQ(StateAfterBoot(rig), next);
    }
}

TEST(StartUp, AcceptedTermsOutliveAKillOnTheTitleScreen) {
    Rig rig(Rig::Start::BOOT);
    ASSERT_EQ(StateAfterBoot(rig), FIRST_APP_START);
    rig.Tap("AcceptTerms");
    rig.Tap("Play");
    ASSERT_EQ(StateAfterBoot(rig), TITLE_SCREEN);
    rig.Kill();
    rig.Launch(Rig::Start::BOOT);
    EXPECT_EQ(StateAfterBoot(rig), TITLE_SCREEN);
}

}  // namespace
}  // namespace soulstride
