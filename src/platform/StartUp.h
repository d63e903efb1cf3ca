#pragma once

// The start that every platform's program makes alike: the game's files and fonts, the window, the sound and the
// device that the game is handed. Each platform adds only its data folder and its frame loop.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/Application.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Fonts.h"
#include "platform/Input.h"
#include "platform/SoundDevice.h"

namespace soulstride {

/// What the start opens. It lives as long as the game, which holds pointers into it through `device`.
struct StartedDevice {
    Device device;
    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<Display> display;
    std::unique_ptr<SoundDevice> sound;
    Input input;
};

/// Checks that the game's files and fonts lie in `programFolder`, and hands the device `files`. Returns what is
/// missing, or nothing.
std::optional<std::string> FindGameFiles(StartedDevice& started, Files& files,
                                         const std::filesystem::path& programFolder);
/// Opens the window and the sound device, and fills in the rest of the device. Returns why there is no window, or
/// nothing; without a sound device the game runs silently, and says so.
std::optional<std::string> OpenWindowAndSound(StartedDevice& started, const std::string& title,
                                              double (*unixSeconds)());

/// Says on the error stream why the program can't start. Returns the program's exit code.
int Fail(const std::string& title, const std::string& reason);

}  // namespace soulstride
