#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Stage.h"
#include "platform/Input.h"

namespace soulstride {

class Widget;

/// Runs the real game without a display, on a temporary data folder and a hand-driven clock. Its touches go through the
/// real hit test, so a covered or unwired button fails. One rig exists at a time.
class Rig final {
public:
    /// How far the rig takes the game by itself.
    enum class Start {
        /// Only the engine, with no scene: for testing a few objects under `Root()`.
        EMPTY,
        /// The boot scene is loading; the test does the rest.
        BOOT,
        /// The main scene is built; the next frame reads the save file. `EnterPlay` takes it on from there.
        BEFORE_LOAD,
        /// Through the terms and the title screen, into play.
        PLAYING,
    };

    struct Options {
        Start start = Start::PLAYING;
        std::uint64_t seed = 1;
        int framesPerSecond = 60;
        Vec2 screenSize{1280, 720};
        /// Unless set, `PLAYING` marks the tutorial as seen, so that it doesn't stop the run under a test.
        bool tutorial = false;
        /// The device's languages; with none, the game starts in English.
        std::vector<std::string> languages;
        /// In place of the real ones, or of none.
        Files* files = nullptr;
        Display* display = nullptr;
        SoundDevice* sound = nullptr;
    };

    struct LogLine {
        LogLevel level;
        std::string text;
    };

    explicit Rig(Start start = Start::PLAYING) : Rig(Options{.start = start}) {}
    explicit Rig(Options options);
    ~Rig();

    Object& Root();
    const std::filesystem::path& DataFolder() const { return _folder; }
    Input& RawInput() { return _input; }

    /// Real seconds of all frames so far, across restarts and without the time spent suspended.
    double SecondsRun() const { return _secondsRun; }
    void Step(int frames = 1);
    /// Real seconds.
    void Advance(float seconds);
    /// Steps until the condition holds; false if it doesn't within that many real seconds.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, float timeout = 60);
    /// Runs frames that take no time, until the condition holds; false if it doesn't within that many frames. For
    /// what must not change while it waits, as a save that is written back at once after its load.
    [[nodiscard]] bool StepStillUntil(const std::function<bool()>& condition, int frames = 60);

    /// A visible widget by its object's name, or by names on the way to it ("Crafting/Smelt"); null if there is none.
    Widget* FindWidget(const std::string& path);
    /// Scrolls the widget into view and gives its middle, if a touch there would reach it.
    std::optional<Vec2> Reach(const std::string& path);
    std::optional<Vec2> Reach(Widget& widget);
    /// Throws if the widget isn't there or a touch wouldn't reach it.
    void Tap(const std::string& path);
    void Hold(const std::string& path, float seconds);
    /// The text of the widget, or of the first text under it. Throws if there is none.
    std::string TextOf(const std::string& path);

    /// Positions are touches': pixels, y up.
    void TapAt(Vec2 position) { HoldAt(position, 0); }
    void HoldAt(Vec2 position, float seconds);
    void Swipe(Vec2 from, Vec2 to, float seconds = 0.1f);
    void Press(Key key);
    /// A point of the world that no bar covers.
    Vec2 OpenSpot() const { return _input.screenSize * Vec2{0.72f, 0.5f}; }

    /// Sends the game to the background while the wall clock moves on.
    void Suspend(double seconds);
    void Quit();
    /// Ends the game as a kill would: what the data folder holds at this moment is all that the next start finds.
    void Kill();
    /// Starts the game on what the data folder holds.
    void Launch(Start start = Start::PLAYING);
    void EnterPlay();
    /// Quits without saving, lets the wall clock move on, and plays again.
    void Restart(double secondsAway = 0);
    void MoveWallClock(double seconds) { _unixSeconds += seconds; }

    /// Whether a rig with a display draws its frames.
    bool drawing = false;
    /// Called after every frame, with its real seconds.
    std::function<void(float)> afterFrame;

    /// Everything logged since the rig was made, or since this was cleared.
    std::vector<LogLine> log;
    bool Logged(std::string_view part) const;
    /// The texts of the log's errors.
    std::vector<std::string> Errors() const;

private:
    Vec2 MustReach(const std::string& path);
    void ApproachLoad();
    void AwaitStartUp(const std::function<bool()>& condition);

    Options _options;
    std::filesystem::path _folder;
    std::unique_ptr<Files> _files;
    Input _input;
    double _unixSeconds = 1'800'000'000;
    double _secondsRun = 0;
    std::unique_ptr<Engine> _engine;
};

}  // namespace soulstride
