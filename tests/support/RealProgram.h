#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace soulstride {

/// The game's own executable, running in a window of the X display until it is killed.
class RealProgram final {
public:
    explicit RealProgram(const std::filesystem::path& dataFolder) : RealProgram(dataFolder, true, "log") {}
    /// Without the display, the program can't open a window, nor show a message in one. Its error stream goes to the
    /// named file in the folder.
    RealProgram(const std::filesystem::path& dataFolder, bool display, const std::string& log);
    RealProgram(const RealProgram&) = delete;
    ~RealProgram();

    /// Clicks through the title screen, and kills the game that long after it first creates or changes a file in the
    /// folder. Throws if it never does.
    void KillAfterOpeningToWrite(const std::filesystem::path& folder, std::chrono::microseconds delay);

    /// Clicks through the title screen, and kills the game after that long.
    void KillAfter(std::chrono::microseconds delay);
    /// The exit code, or nothing if the program still runs after that long.
    std::optional<int> AwaitExit(std::chrono::milliseconds timeout);
    /// Stops the program where it stands, or lets it go on.
    void Pause(bool paused) const;
    /// What it wrote on its error stream.
    std::string ErrorStream() const;

private:
    void Kill();
    pid_t StartClicking() const;
    static void StopClicking(pid_t clicker);

    std::filesystem::path _log;
    pid_t _process = 0;
};

}  // namespace soulstride
