// The program in a browser page. The browser calls each frame; the page's visibility and the way the phone is held
// are the life cycle; the player's files live in the browser's own storage, and a change to them counts only once it
// is handed there.

#include "platform/Application.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Fonts.h"
#include "platform/Input.h"
#include "platform/SoundDevice.h"

namespace soulstride {

namespace {

/// The page's storage script mounts the browser's database there before the program starts.
constexpr const char* DATA_FOLDER = "/soulstride/";
/// Where the page's packed files appear.
constexpr const char* PROGRAM_FOLDER = "/game";

/// Notes every file that has been replaced whole, so that the frame can hand it to the browser's storage.
class BrowserFiles final : public Files {
public:
    bool changed = false;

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
    Device device;
    BrowserFiles files;
    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<Display> display;
    std::unique_ptr<SoundDevice> sound;
    Input input;
    std::unique_ptr<Application> application;
    double lastFrame = 0;
    bool hidden = false;
    bool away = false;
    int frameInterval = 0;
};

double UnixSeconds() {
    return emscripten_date_now() / 1000;
}

int Fail(const std::string& title, const std::string& reason) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), reason.c_str());
    return EXIT_FAILURE;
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

/// Asks the browser for every n-th of its frames, so that a lower frame rate than the screen's is kept.
void KeepFrameRate(Running& running) {
    constexpr int SCREEN_RATE = 60;
    const int interval = std::max(1, SCREEN_RATE / std::max(running.application->TargetFrameRate(), 1));
    if (interval != running.frameInterval) {
        running.frameInterval = interval;
        emscripten_set_main_loop_timing(EM_TIMING_RAF, interval);
    }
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
    running.input.ReleaseAll();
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
    if (running.display->Pump(running.input) == Display::State::CLOSED) {
        emscripten_cancel_main_loop();
        return;
    }
    SetAway(running, running.hidden || IsUpright());
    const double now = emscripten_get_now();
    if (!running.away) {
        running.application->Frame(static_cast<float>((now - running.lastFrame) / 1000));
        KeepFrameRate(running);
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

bool HasSecondThread() {
    return false;
}

// The page's pack script knows what is still on its way.
bool HasArrived(const std::filesystem::path& shipped) {
    return EM_ASM_INT(return Module.hasArrived(UTF8ToString($0)) ? 1 : 0;, shipped.c_str()) != 0;
}

void FirstScreenShown() {
    EM_ASM(Module.firstScreenShown && Module.firstScreenShown());
}

std::filesystem::path ProgramFolder() {
    return PROGRAM_FOLDER;
}

// The page holds the browser's lock on the game's storage before it starts the program, and tells a second tab
// itself, in the browser's language: the program is never started there, so `inUse` has no part here.
int RunApplication(const std::string& title, const std::function<std::unique_ptr<Application>(const Device&)>& make,
                   const std::function<std::string(const Device&)>& /*inUse*/) {
    auto* running = new Running;
    Device& device = running->device;
    device.assetFolder = ProgramFolder() / "assets";
    device.bakedFolder = ProgramFolder() / "baked";
    for (const auto& folder : {device.assetFolder / "data", device.assetFolder / "text", device.bakedFolder / "art"}) {
        if (!running->files.Exists(folder)) {
            return Fail(title, "the game's files are missing: " + folder.string());
        }
    }
    running->fonts = std::make_unique<Fonts>(device.bakedFolder / "fonts");
    if (!running->fonts->IsComplete()) {
        return Fail(title, "the game's fonts are missing: " + (device.bakedFolder / "fonts").string());
    }
    std::string error;
    running->display = Display::Open(title, {1280, 720}, error);
    if (!running->display) {
        return Fail(title, error);
    }
    SDL_SetEventFilter(DropVisibilityEvents, nullptr);
    device.dataFolder = DATA_FOLDER;
    // The browser lets it sound only after the first touch; it starts by itself then.
    running->sound = SoundDevice::Open();
    if (!running->sound) {
        std::fputs("warning: No sound device was found; the game runs silently.\n", stderr);
    }
    running->input.screenSize = running->display->Size();
    device.files = &running->files;
    device.fonts = running->fonts.get();
    device.input = &running->input;
    device.display = running->display.get();
    device.sound = running->sound.get();
    device.unixSeconds = UnixSeconds;
    device.seed = std::random_device{}();
    device.endsUnseenWhenHidden = true;
    device.handOut = [](const std::filesystem::path& file) { EM_ASM(Module.handOut(UTF8ToString($0)), file.c_str()); };
    running->application = make(device);
    running->lastFrame = emscripten_get_now();
    emscripten_set_visibilitychange_callback(running, EM_FALSE, VisibilityChanged);
    emscripten_set_main_loop_arg(Frame, running, 0, EM_FALSE);
    KeepFrameRate(*running);
    EM_ASM(Module.gameStarted && Module.gameStarted());
    return EXIT_SUCCESS;
}

}  // namespace soulstride
