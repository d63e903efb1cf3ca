/*
 * Runs the real game with a component inside it that waits for a game state, takes its
 * measurements and ends the process itself. `Observe` starts the game and attaches the component,
 * whose first routine either stops at the title screen or goes on to the tour. The empty window
 * skips the game entirely, which gives the benchmark a bare launch to divide the title screen's
 * time by.
 */
#include "Launches.h"

#include <sys/resource.h>

#include "Stopwatch.h"
#include "core/debug/DebugGlobals.h"
#include "core/startup/GameManager.h"
#include "engine/Engine.h"
#include "engine/scene/Clock.h"
#include "engine/text/Localization.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "progression/offline/OfflineProgressMenu.h"
#include "run/worlds/WorldController.h"
#include "scenes/Scenes.h"

namespace soulstride {

namespace {

constexpr float SECONDS_IN_EACH_WORLD = 3;

// False as long as there is no GameManager, so a routine may poll it from its first frame.
bool IsIn(GameState state) {
    return GameManager::Instance() && GameManager::Instance()->gameState == state;
}

/// Follows the game from inside, and ends the process when it has seen enough.
class Observer final : public Component {
public:
    explicit Observer(bool tours) : _tours(tours) {}

private:
    void OnStarted() override { StartRoutine(Watch()); }

    Routine Watch() {
        while (!IsIn(GameState::TITLE_SCREEN)) {
            co_await NextFrame{};
        }
        co_await NextFrame{};  // It has been drawn.
        if (!_tours) {
            // Ends at once, without destructors or the frame loop's return, so a timed launch
            // doesn't include the shutdown.
            std::_Exit(EXIT_SUCCESS);
        }
        co_await RealSeconds{0.5f};
        // Started before the touch, so the time covers everything from the tap to the first frame
        // on which the game is seen playing.
        const Stopwatch load;
        TheDevice().input->FingerDown(1, {900, 300});
        TheDevice().input->FingerUp(1, {900, 300});
        while (!IsIn(GameState::PLAYING)) {
            co_await NextFrame{};
        }
        Report("load_ms", load.Milliseconds());
        co_await RealSeconds{1};
        StartRoutine(Tour());
    }

    Routine Tour() {
        Find<OfflineProgressMenu>()->Hide();
        DebugGlobals::Instance()->preventCombat = true;
        // Runs on through the `ChangeWorld` calls, so a slow change of world lowers the frame
        // rate: 720 frames in 12 s give 60, but in 15 s only 48.
        const Stopwatch tour;
        int frames = 0;
        for (const WorldName world : {WorldName::FOREST, WorldName::COAST, WorldName::CAVERN, WorldName::DEATH_REALM}) {
            WorldController::Instance()->ChangeWorld(world, true);
            for (float seconds = 0; seconds < SECONDS_IN_EACH_WORLD; seconds += Time().RealDelta(), ++frames) {
                co_await NextFrame{};
            }
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        Report("fps", frames * 1000 / tour.Milliseconds());
        // Linux gives the peak in kilobytes: 204800 becomes 200.
        Report("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
        std::_Exit(EXIT_SUCCESS);
    }

    bool _tours;
};

int Observe(bool tours) {
    return RunApplication(
        "Soulstride",
        [tours](const Device& device) {
            auto engine = std::make_unique<Engine>(device);
            StartGame();
            TheStage().Root().AddChild("Observer").Add<Observer>(tours);
            return engine;
        },
        [](const Device& device) { return LocalizeBeforeStart(device, "Start/FolderInUse"); });
}

}  // namespace

int ShowEmptyWindow() {
    std::string error;
    const auto display = Display::Open("Empty", {1280, 720}, error);
    if (!display) {
        // The benchmark takes an exit code other than 0 as a failed launch and throws.
        return EXIT_FAILURE;
    }
    display->Clear();
    display->Present();
    std::_Exit(EXIT_SUCCESS);
}

int ShowTitleScreen() {
    return Observe(false);
}

int TourTheWorlds() {
    return Observe(true);
}

}  // namespace soulstride
