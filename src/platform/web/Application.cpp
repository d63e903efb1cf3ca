// The program in a browser page. The browser calls each frame; the page's visibility and the way the phone is held
// are the life cycle; the player's files live in the browser's own storage, and a change to them counts only once it
// is handed there.

#include "platform/Application.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "platform/FramePacer.h"
#include "platform/StartUp.h"

namespace soulstride {

namespace {

/// The page's storage script mounts the browser's database there before the program starts.
constexpr const char* DATA_FOLDER = "/soulstride/";
/// Where the page's packed files appear.
constexpr const char* PROGRAM_FOLDER = "/game";

/// Notes every file that has been replaced whole, so that the frame can hand it to the browser's storage. The page's
/// pack script knows which shipped files are still on their way.
class BrowserFiles final : public Files {
public:
    bool changed = false;

    bool HasArrived(const std::filesystem::path& shipped) const override {
        return EM_ASM_INT(return Module.hasArrived(UTF8ToString($0)) ? 1 : 0;, shipped.c_str()) != 0;
    }

protected:
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        const int result = Files::Rename(from, to);
        changed = changed || result == 0;
        // While the browser's storage refuses the copies, a file replaced here is not saved: the game hears of it as
        // of any failed write, and the copy that this one asks for tries again.
        const int refused = result == 0 ? EM_ASM_INT(return Module.storageFailure() ? 1 : 0;) : 0;
        if (refused != 0) {
            errno = EM_ASM_INT(return Module.storageFull() ? 1 : 0;) != 0 ? ENOSPC : EIO;
            return -1;
        }
        return result;
    }
};

/// Everything lives as long as the page: the browser calls the frames after the program's start has returned.
struct Running {
    StartedDevice started;
    BrowserFiles files;
    std::unique_ptr<Application> application;
    double lastFrame = 0;
    bool hidden = false;
    bool away = false;
    FramePacer pacer;
};

double UnixSeconds() {
    return emscripten_date_now() / 1000;
}

/// The browser's languages, the most preferred first, each on a line of its own.
std::vector<std::string> PreferredLanguages() {
    char* listed = reinterpret_cast<char*>(EM_ASM_INT({
        const languages =
            navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
        return allocateUTF8(languages.join("\n"));
    }));
    std::vector<std::string> languages;
    std::istringstream lines(listed);
    for (std::string language; std::getline(lines, language);) {
        if (!language.empty()) {
            languages.push_back(language);
        }
    }
    std::free(listed);
    return languages;
}

/// Copies what has changed into the browser's database in one transaction, so that a closed tab leaves either the
/// files as they were or as they are now. The page's script runs one copy at a time and repeats it if asked meanwhile.
void Persist(BrowserFiles& files) {
    files.changed = false;
    EM_ASM(Module.persistFiles());
}

/// The page's visibility stands for the window's: a hidden page takes no frames and plays no sound.
bool IsVisibilityEvent(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_HIDDEN || event.window.event == SDL_WINDOWEVENT_SHOWN ||
            event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_RESTORED);
}

int DropVisibilityEvents(void* /*unused*/, SDL_Event* event) {
    return IsVisibilityEvent(*event) ? 0 : 1;
}

/// The page says whether the phone is held upright: the game's screens are made to be held sideways.
bool IsUpright() {
    return EM_ASM_INT(return Module.upright ? 1 : 0;) != 0;
}

/// A hidden page, or a phone held upright, takes no frames and plays no sound; the game goes to the background as
/// the desktop's does when its window is hidden, and comes back at once when both are over.
void SetAway(Running& running, bool away) {
    if (running.away == away) {
        return;
    }
    running.away = away;
    running.started.input.ReleaseAll();
    // The game saves as it goes to the background; that is handed to the browser's storage at once, since a hidden
    // page may be closed without another word.
    running.application->SetSuspended(away);
    if (away) {
        Persist(running.files);
    }
    running.lastFrame = emscripten_get_now();  // The time away is paid as such, and is no part of a frame.
}

void Frame(void* data) {
    Running& running = *static_cast<Running*>(data);
    if (running.started.display->Pump(running.started.input) == Display::State::CLOSED) {
        emscripten_cancel_main_loop();
        return;
    }
    SetAway(running, running.hidden || IsUpright());
    const double now = emscripten_get_now();
    if (!running.away) {
        // The browser calls on each of the screen's frames, at whatever rate the screen has; a lower rate of the
        // game's leaves some out.
        if (!running.pacer.IsDue(now, running.application->TargetFrameRate())) {
            return;
        }
        running.application->Frame(static_cast<float>((now - running.lastFrame) / 1000));
    }
    running.lastFrame = now;
    if (running.files.changed) {
        Persist(running.files);
    }
}

EM_BOOL VisibilityChanged(int /*type*/, const EmscriptenVisibilityChangeEvent* event, void* data) {
    Running& running = *static_cast<Running*>(data);
    running.hidden = event->hidden;
    SetAway(running, running.hidden || IsUpright());
    return EM_FALSE;
}

}  // namespace

std::filesystem::path ProgramFolder() {
    return PROGRAM_FOLDER;
}

// The page holds the browser's lock on the game's storage before it starts the program, and tells a second tab
// itself, in the browser's language: the program is never started there, so `inUse` has no part here.
int RunApplication(const std::string& title, const std::function<std::unique_ptr<Application>(const Device&)>& make,
                   const std::function<std::string(const Device&)>& /*inUse*/) {
    auto* running = new Running;
    StartedDevice& started = running->started;
    if (const auto missing = FindGameFiles(started, running->files, ProgramFolder())) {
        return Fail(title, *missing);
    }
    started.device.dataFolder = DATA_FOLDER;
    started.device.languages = PreferredLanguages();
    // The browser lets it sound only after the first touch; it starts by itself then.
    if (const auto error = OpenWindowAndSound(started, title, UnixSeconds)) {
        return Fail(title, *error);
    }
    SDL_SetEventFilter(DropVisibilityEvents, nullptr);
    started.device.endsUnseenWhenHidden = true;
    started.device.hasSecondThread = false;
    started.device.handOut = [](const std::filesystem::path& file) {
        EM_ASM(Module.handOut(UTF8ToString($0)), file.c_str());
    };
    running->application = make(started.device);
    running->lastFrame = emscripten_get_now();
    emscripten_set_visibilitychange_callback(running, EM_FALSE, VisibilityChanged);
    emscripten_set_main_loop_arg(Frame, running, 0, EM_FALSE);
    EM_ASM(Module.gameStarted && Module.gameStarted());
    return EXIT_SUCCESS;
}

}  // namespace soulstride
