#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace soulstride {

class Display;
class Files;
class Fonts;
class Input;
class SoundDevice;

/// What the game gets from the machine that it runs on. It outlives the game.
struct Device {
    /// The data files, texts and sounds; and what the build made: sheets of art and fonts.
    std::filesystem::path assetFolder;
    std::filesystem::path bakedFolder;
    /// The app's private folder, for what the player makes.
    std::filesystem::path dataFolder;
    Files* files = nullptr;
    Fonts* fonts = nullptr;
    Input* input = nullptr;
    /// Either may be null: the same game then runs unseen, or unheard.
    Display* display = nullptr;
    SoundDevice* sound = nullptr;
    std::function<double()> unixSeconds;
    std::uint64_t seed = 0;
    /// The player's languages as the device lists them, the most preferred first: "de-DE", "en".
    std::vector<std::string> languages;
    /// Whether the program may be ended unseen once it is hidden, as a browser's page may: the game then saves as it
    /// goes to the background.
    bool endsUnseenWhenHidden = false;
    /// False where the program has one thread only, as in a browser: work meant for a second thread then waits until
    /// its result is asked for.
    bool hasSecondThread = true;
    /// Where the player can't reach the data folder, as in a browser, hands them a file of it, such as a kept copy of
    /// a damaged save; null where they can.
    std::function<void(const std::filesystem::path&)> handOut;
};

/// What the platform drives.
class Application {
public:
    virtual ~Application() = default;

    /// Plays and draws one frame that lasted that long.
    virtual void Frame(float realSeconds) = 0;
    /// No frame runs while it is suspended.
    virtual void SetSuspended(bool suspended) = 0;
    virtual int TargetFrameRate() const = 0;
};

/// Where the running program lies; its `assets/` and `baked/` folders lie beside it.
std::filesystem::path ProgramFolder();

/// Opens the window and the sound device, and runs the application until the window is closed. Returns the exit code.
/// If another copy of the program is using the data folder, it touches nothing there: it says so on the error stream
/// and in a message box with the text of `inUse`, and returns.
int RunApplication(const std::string& title, const std::function<std::unique_ptr<Application>(const Device&)>& make,
                   const std::function<std::string(const Device&)>& inUse);

}  // namespace soulstride
