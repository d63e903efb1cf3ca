// The program on a desktop: a window of its own, a frame loop that keeps the game's rate, and a data folder that one
// copy of the program at a time holds.

#include "platform/Application.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/FolderLock.h"
#include "platform/StartUp.h"

namespace soulstride {

namespace {

using Steady = std::chrono::steady_clock;

std::filesystem::path TakePath(char* text) {
    const std::filesystem::path path = text ? text : "";
    SDL_free(text);
    return path;
}

double UnixSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::vector<std::string> PreferredLanguages() {
    std::vector<std::string> languages;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        for (const SDL_Locale* locale = locales; locale->language; ++locale) {
            languages.push_back(locale->country ? std::string(locale->language) + "-" + locale->country
                                                : std::string(locale->language));
        }
        SDL_free(locales);
    }
    return languages;
}

void Loop(Application& application, Display& display, Input& input) {
    bool suspended = false;
    Steady::time_point lastFrame = Steady::now();
    Steady::time_point due = lastFrame;
    for (Display::State state; (state = display.Pump(input)) != Display::State::CLOSED;) {
        if (suspended != (state == Display::State::SUSPENDED)) {
            suspended = !suspended;
            input.ReleaseAll();
            application.SetSuspended(suspended);
            lastFrame = Steady::now();  // The time away is paid as such, and is no part of a frame.
        }
        if (suspended) {
            continue;
        }
        const Steady::time_point now = Steady::now();
        application.Frame(std::chrono::duration<float>(now - lastFrame).count());
        lastFrame = now;
        // Counted from the last deadline, so that oversleeping doesn't add up; a late frame is not made up for.
        due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / application.TargetFrameRate(), now);
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

std::filesystem::path ProgramFolder() {
    return TakePath(SDL_GetBasePath());
}

int RunApplication(const std::string& title, const std::function<std::unique_ptr<Application>(const Device&)>& make,
                   const std::function<std::string(const Device&)>& inUse) {
    // Left to itself, the allocator learns to keep blocks the size of a world's scenery after they are freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    StartedDevice started;
    Device& device = started.device;
    device.languages = PreferredLanguages();
    Files files;
    if (const auto missing = FindGameFiles(started, files, ProgramFolder())) {
        return Fail(title, *missing);
    }
    // Before the window, so that a second copy opens none.
    device.dataFolder = TakePath(SDL_GetPrefPath("", "soulstride"));
    if (device.dataFolder.empty()) {
        return Fail(title, std::string("there is no folder to save in: ") + SDL_GetError());
    }
    const FolderLock lock(device.dataFolder);
    if (lock.GetState() == FolderLock::State::IN_USE) {
        Fail(title, "another copy of the game is using " + device.dataFolder.string() + "; this one quits");
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), inUse(device).c_str(), nullptr);
        return EXIT_FAILURE;
    }
    if (lock.GetState() == FolderLock::State::UNKNOWN) {
        std::fprintf(stderr, "warning: %s\n", lock.Failure().c_str());
    }
    if (const auto error = OpenWindowAndSound(started, title, UnixSeconds)) {
        return Fail(title, *error);
    }
    Loop(*make(device), *started.display, started.input);
    return EXIT_SUCCESS;
}

}  // namespace soulstride
