// Measures the game on a late save, and prints `name value` lines. It needs a display. With `phone` it measures only
// the frames of the browser benchmark's play, at the frames per second given after it, for the browser's to be set
// beside.

#include <chrono>
#include <cstdlib>
#include <thread>

#include "Launches.h"
#include "Stopwatch.h"
#include "combat/fight/CombatController.h"
#include "core/save/SaveSystem.h"
#include "engine/data/Enums.h"
#include "engine/scene/Clock.h"
#include "platform/Display.h"
#include "platform/SoundDevice.h"
#include "support/Arena.h"
#include "support/Bot.h"
#include "support/Stages.h"
#include "support/UnsyncedFiles.h"
#include "ui/menu/TabMenu.h"

using namespace soulstride;

namespace {

constexpr float SIMULATED_SECONDS = 300;
constexpr int LAUNCHES = 5;
constexpr int SAVES = 200;
constexpr int RUN_FRAMES = 400;
constexpr int MENU_FRAMES = 101;

void MeasureSimulation(Rig& rig) {
    Bot bot(rig);
    const double start = Time().RealElapsed();
    const double milliseconds = MillisecondsOf([&bot] { bot.Play(SIMULATED_SECONDS); });
    Report("sim_speed", (Time().RealElapsed() - start) * 1000 / milliseconds);
}

void MeasureSaving() {
    std::vector<double> samples;
    for (int i = 0; i < SAVES; ++i) {
        samples.push_back(MillisecondsOf([] { SaveSystem::Instance()->GetSaveDataJson(); }));
    }
    Report("save_ms", Quantile(samples, 0.5));
}

/// The renderer only queues what it is given; it rasterises in `Present`, which isn't timed.
double FrameP99(Rig& rig, Display& display, int frames) {
    std::vector<double> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(MillisecondsOf([&rig] { rig.Step(); }));
        display.Present();
    }
    return Quantile(samples, 0.99);
}

double BusiestMenuP99(Rig& rig, Display& display) {
    double worst = 0;
    for (const MenuPage page : EnumValues<MenuPage>()) {
        TabMenu::Instance()->Show(page);
        FrameP99(rig, display, 2);  // Its pictures are read from the disk.
        worst = std::max(worst, FrameP99(rig, display, MENU_FRAMES));
    }
    return worst;
}

void MeasureFrames(Files& files) {
    std::string error;
    // The game does the same work for a small window, and the untimed rasterising is over sooner.
    setenv("SDL_RENDER_VSYNC", "0", 1);
    const auto display = Display::Open("Soulstride", {640, 360}, error);
    if (!display) {
        throw std::runtime_error(error);
    }
    Rig rig({.screenSize = display->Size(), .files = &files, .display = display.get()});
    MakeLateGame(rig);
    rig.drawing = true;
    FrameP99(rig, *display, 60);
    const double run = FrameP99(rig, *display, RUN_FRAMES);

    Arena::TuneCobra(1e300, 1, 1);
    Arena::Fight(rig, EnemyType::COBRA);
    rig.RawInput().FingerDown(1, rig.OpenSpot());
    FrameP99(rig, *display, 60);
    const double fight = FrameP99(rig, *display, RUN_FRAMES);
    rig.RawInput().ReleaseAll();

    const double menu = BusiestMenuP99(rig, *display);
    Report("frame_p99_run_ms", run);
    Report("frame_p99_fight_ms", fight);
    Report("frame_p99_menu_ms", menu);
    Report("frame_p99_ms", std::max({run, fight, menu}));
}

/// The browser benchmark's play, on its screen and at its frame rate, counted as it counts the browser's frames: the
/// game's update and the queuing of its drawing, not the renderer's presenting. A fresh game on a phone of 915 x 412
/// points at two pixels a point, with sound, past the terms and the title, then holding the middle for 1.5 s of every
/// 2 s. The frames are paced in real time, as the sound is played.
void MeasurePhoneFrames(int framesPerSecond) {
    constexpr Vec2 PHONE_PIXELS{1830, 824};
    constexpr int CYCLES = 10;
    constexpr float HELD_SECONDS = 1.5f;
    constexpr float LET_GO_SECONDS = 0.5f;
    std::string error;
    setenv("SDL_RENDER_VSYNC", "0", 1);
    const auto display = Display::Open("Soulstride", PHONE_PIXELS, error);
    if (!display) {
        throw std::runtime_error(error);
    }
    const auto sound = SoundDevice::Open();
    UnsyncedFiles files;
    Rig rig({.framesPerSecond = framesPerSecond,
             .screenSize = display->Size(),
             .tutorial = true,
             .files = &files,
             .display = display.get(),
             .sound = sound.get()});
    rig.drawing = true;
    rig.Advance(3);
    const Vec2 middle = rig.RawInput().screenSize / 2.0f;
    const auto frame = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    auto due = std::chrono::steady_clock::now();
    std::vector<double> samples;
    const auto play = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * static_cast<float>(framesPerSecond)); ++i) {
            samples.push_back(MillisecondsOf([&rig] { rig.Step(); }));
            display->Present();
            std::this_thread::sleep_until(due += frame);
        }
    };
    for (int cycle = 0; cycle < CYCLES; ++cycle) {
        rig.RawInput().FingerDown(1, middle);
        play(HELD_SECONDS);
        rig.RawInput().FingerUp(1, middle);
        play(LET_GO_SECONDS);
    }
    Report("desktop_sound", sound ? 1 : 0);
    Report("desktop_frame_work_p50_ms", Quantile(samples, 0.5));
    Report("desktop_frame_work_p99_ms", Quantile(samples, 0.99));
}

double Launch(const std::string& mode) {
    const std::string command =
        fmt::format("exec '{}' {} 2>/dev/null", (ProgramFolder() / "soulstride_bench").string(), mode);
    return MillisecondsOf([&command] {
        if (std::system(command.c_str()) != 0) {
            throw std::runtime_error(command + " failed");
        }
    });
}

/// The launched game finds the rig's save as its own.
void MeasureLaunches(Rig& rig) {
    SaveSystem::Instance()->Save();
    rig.Quit();
    std::filesystem::create_directory_symlink(rig.DataFolder(), rig.DataFolder() / "soulstride");
    setenv("XDG_DATA_HOME", rig.DataFolder().c_str(), 1);
    std::vector<double> empty, title;
    for (int i = 0; i < LAUNCHES; ++i) {
        empty.push_back(Launch("empty"));
        title.push_back(Launch("title"));
    }
    Report("start_ratio", Quantile(title, 0.5) / Quantile(empty, 0.5));
    Launch("tour");
}

}  // namespace

int main(int count, char** arguments) {
    if (const std::string_view mode = count > 1 ? arguments[1] : ""; mode == "phone") {
        MeasurePhoneFrames(count > 2 ? std::max(1, std::atoi(arguments[2])) : 60);
        return EXIT_SUCCESS;
    } else if (!mode.empty()) {
        return mode == "empty" ? ShowEmptyWindow() : mode == "title" ? ShowTitleScreen() : TourTheWorlds();
    }
    UnsyncedFiles files;
    {
        Rig rig({.files = &files});
        MakeLateGame(rig);
        MeasureSaving();
        MeasureSimulation(rig);
        MeasureLaunches(rig);
    }
    MeasureFrames(files);
}
