#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>

namespace soulstride {

/// The game's own executable, running in a window of the X display until it is killed.
class RealProgram final {
public:
    explicit RealProgram(const std::filesystem::path& dataFolder);
    RealProgram(const RealProgram&) = delete;
    ~RealProgram();

    /// Clicks through the title screen, and kills the game that long after it first creates or changes a file in the
    /// folder. Throws if it never does.
    void KillAfterOpeningToWrite(const std::filesystem::path& folder, std::chrono::microseconds delay);

private:
    void Kill();

    std::filesystem::path _log;
    pid_t _process = 0;
};

}  // namespace soulstride
