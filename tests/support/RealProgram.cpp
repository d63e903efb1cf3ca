#include "support/RealProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/Files.h"

namespace soulstride {

namespace {

/// The child dies with its parent.
pid_t Start(const std::vector<std::string>& command, const std::filesystem::path& log) {
    const pid_t process = fork();
    if (process == 0) {
        std::vector<char*> arguments;
        for (const std::string& word : command) {
            arguments.push_back(const_cast<char*>(word.c_str()));
        }
        arguments.push_back(nullptr);
        dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0666), STDERR_FILENO);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execvp(arguments[0], arguments.data());
        std::perror(arguments[0]);
        _exit(EXIT_FAILURE);
    }
    if (process < 0) {
        throw std::runtime_error("can't start " + command[0]);
    }
    return process;
}

}  // namespace

RealProgram::RealProgram(const std::filesystem::path& dataFolder, bool display, const std::string& log)
    : _log(dataFolder / log) {
    // The game keeps its files in a folder of its own name under the user's.
    std::error_code exists;
    std::filesystem::create_directory_symlink(".", dataFolder / "soulstride", exists);
    _process = Start({"env", "-u", "SDL_VIDEODRIVER", "-u", display ? "SDL_VIDEODRIVER" : "DISPLAY",
                      "ALSOFT_DRIVERS=null", "XDG_DATA_HOME=" + dataFolder.string(), ProgramFolder() / "soulstride"},
                     _log);
}

RealProgram::~RealProgram() {
    Kill();
}

void RealProgram::KillAfterOpeningToWrite(const std::filesystem::path& folder, std::chrono::microseconds delay) {
    pollfd watch{inotify_init1(IN_CLOEXEC), POLLIN, 0};
    inotify_add_watch(watch.fd, folder.c_str(), IN_CREATE | IN_MODIFY);
    const pid_t clicker =
        Start({"xdotool", "mousemove", "900", "400", "click", "--repeat", "300", "--delay", "200", "1"}, _log);
    const bool writes = poll(&watch, 1, 60'000) > 0;
    std::this_thread::sleep_for(delay);
    Kill();
    kill(clicker, SIGKILL);
    waitpid(clicker, nullptr, 0);
    close(watch.fd);
    if (!writes) {
        throw std::runtime_error("the program never saves:\n" + Files().Read(_log).text);
    }
}

void RealProgram::KillAfter(std::chrono::microseconds delay) {
    const pid_t clicker = StartClicking();
    std::this_thread::sleep_for(delay);
    Kill();
    StopClicking(clicker);
}

std::optional<int> RealProgram::AwaitExit(std::chrono::milliseconds timeout) {
    constexpr auto STEP = std::chrono::milliseconds(20);
    for (auto waited = std::chrono::milliseconds(0); waited <= timeout; waited += STEP) {
        int status = 0;
        if (_process > 0 && waitpid(_process, &status, WNOHANG) == _process) {
            _process = 0;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(STEP);
    }
    return std::nullopt;
}

void RealProgram::Pause(bool paused) const {
    kill(_process, paused ? SIGSTOP : SIGCONT);
}

std::string RealProgram::ErrorStream() const {
    return Files().Read(_log).text;
}

pid_t RealProgram::StartClicking() const {
    return Start({"xdotool", "mousemove", "900", "400", "click", "--repeat", "300", "--delay", "200", "1"}, _log);
}

void RealProgram::StopClicking(pid_t clicker) {
    kill(clicker, SIGKILL);
    waitpid(clicker, nullptr, 0);
}

void RealProgram::Kill() {
    if (_process > 0) {
        kill(_process, SIGKILL);
        waitpid(std::exchange(_process, 0), nullptr, 0);
    }
}

}  // namespace soulstride
