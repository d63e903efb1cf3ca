/*
 * Follows the game from its boot through the question for the terms and the title screen into
 * play, and checks what the start remembers. The rigs start at BOOT, so the tests see the states
 * that come before the save is loaded. What must outlive the program is checked with a Kill, which
 * leaves only what was already on the disk.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/startup/GameManager.h"
#include "engine/data/Preferences.h"
#include "engine/graphics/Camera.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Text.h"
#include "support/Rig.h"

namespace soulstride {
namespace {

using enum GameState;

// Half a second is enough for the boot to settle in the state where it waits for the player.
GameState StateAfterBoot(Rig& rig) {
    rig.Advance(0.5f);
    return GameManager::Instance()->gameState;
}

TEST(StartUp, PassesThroughEveryStateIntoPlay) {
    Rig rig(Rig::Start::BOOT);
    ASSERT_EQ(StateAfterBoot(rig), FIRST_APP_START);
    std::vector<GameState> states;
    GameManager& game = *GameManager::Instance();
    // Subscribed after the boot, so the first state in the list is the one that follows the first
    // Play.
    game.onGameStateChanged.Subscribe(&game, [&states](GameState state) { states.push_back(state); });
    rig.Tap("Play");
    // Play does nothing while the terms are not accepted.
    EXPECT_TRUE(states.empty());
    rig.Tap("AcceptTerms");
    rig.Tap("Play");
    rig.Advance(1);
    EXPECT_EQ(game.gameState, TITLE_SCREEN);
    rig.TapAt({640, 520});  // On the logo.
    rig.Advance(1.5f);
    EXPECT_EQ(states, (std::vector{TITLE_SCREEN, LOADING_MAIN_SCENE, LOAD_SAVE_GAME, UNLOAD_TITLE_SCREEN, PLAYING}));
    EXPECT_FALSE(rig.FindWidget("TitleScreen"));
    // The title screen's camera must be gone along with it, leaving the one of the main scene.
    EXPECT_EQ(FindAll<Camera>().size(), 1u);
    EXPECT_EQ(rig.Errors(), std::vector<std::string>{});
}

TEST(StartUp, AsksAgainAtEveryStartUntilTheTermsAreAccepted) {
    // Taps on the switch before the program is closed; the switch shows the terms as not accepted to begin with.
    for (const auto& [taps, next] : {std::pair{0, FIRST_APP_START}, {1, TITLE_SCREEN}, {2, FIRST_APP_START}}) {
        // The switch alone decides, without a tap on Play: one tap is enough for the next start to
        // go to the title screen, and a second takes the acceptance back.
        Rig rig(Rig::Start::BOOT);
        ASSERT_EQ(StateAfterBoot(rig), FIRST_APP_START);
        for (int i = 0; i < taps; ++i) {
            rig.Tap("AcceptTerms");
        }
        rig.Kill();
        rig.Launch(Rig::Start::BOOT);
        EXPECT_EQ(StateAfterBoot(rig), next) << taps;
        if (next == FIRST_APP_START) {
            rig.Kill();
            rig.Launch(Rig::Start::BOOT);
            EXPECT_EQ(StateAfterBoot(rig), FIRST_APP_START) << "and at the start after that";
        }
    }
}

TEST(StartUp, TheWordsBesideTheSwitchWorkIt) {
    Rig rig(Rig::Start::BOOT);
    ASSERT_EQ(StateAfterBoot(rig), FIRST_APP_START);
    const Toggle& accept = *rig.FindWidget("AcceptTerms")->GetObject().Get<Toggle>();
    const Button& play = *rig.FindWidget("Play")->GetObject().Get<Button>();
    const auto texts = FindAll<Text>();
    const auto words = std::ranges::find(texts, Localize("Terms/Accept"), &Text::GetText);
    ASSERT_NE(words, texts.end());
    const Vec2 middle = (*words)->ScreenRect().Center();
    for (const bool on : {true, false}) {
        // ScreenRect counts y from the bottom and TapAt from the top of a screen 720 high, so a
        // middle at 100 is tapped at 620.
        rig.TapAt({middle.x, 720 - middle.y});
        EXPECT_EQ(accept.IsOn(), on);
        EXPECT_EQ(play.IsInteractable(), on);
    }
}

TEST(StartUp, SpeaksTheDevicesLanguageUntilThePlayerChoosesOne) {
    // The first language in the device's order that the game has is taken, whatever its region,
    // case or separator: French is passed over for German, and "DE_at" counts as German. With none
    // that fits, or no list, it is English.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"fr-FR", "de-DE", "en-US"}, "Spielen"},
        {{"DE_at"}, "Spielen"},
        {{"en-GB", "de"}, "Play"},
        {{"fr"}, "Play"},
        {{}, "Play"},
    };
    for (const auto& [languages, play] : cases) {
        Rig rig({.start = Rig::Start::BOOT, .languages = languages});
        ASSERT_EQ(StateAfterBoot(rig), FIRST_APP_START);
        EXPECT_EQ(rig.TextOf("Play"), play) << languages.size();
        EXPECT_EQ(Preferences().GetString("selected-locale"), "") << "the device's language is no choice to keep";
    }

    // The device still asks for German at the second start, so an English text there can only come
    // from the stored choice.
    Rig rig({.start = Rig::Start::BOOT, .languages = {"de-DE"}});
    ASSERT_EQ(StateAfterBoot(rig), FIRST_APP_START);
    rig.Tap("English");
    rig.Kill();
    rig.Launch(Rig::Start::BOOT);
    ASSERT_EQ(StateAfterBoot(rig), FIRST_APP_START);
    EXPECT_EQ(rig.TextOf("Play"), "Play");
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
