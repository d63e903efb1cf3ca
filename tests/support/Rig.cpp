#include "support/Rig.h"

#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "platform/Files.h"
#include "scenes/Scenes.h"
#include "support/WidgetPath.h"

namespace soulstride {

namespace {

constexpr std::int64_t FINGER = 1;

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "soulstride-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("can't make " + pattern);
    }
    return pattern;
}

Fonts& SharedFonts() {
    static Fonts fonts(ProgramFolder() / "baked" / "fonts");
    return fonts;
}

}  // namespace

Rig::Rig(Options options) : _options(options), _folder(MakeTemporaryFolder()), _files(std::make_unique<Files>()) {
    _input.screenSize = options.screenSize;
    Launch(options.start);
}

Rig::~Rig() {
    Quit();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

Object& Rig::Root() {
    return TheStage().Root();
}

void Rig::Step(int frames) {
    const float seconds = 1.0f / static_cast<float>(_options.framesPerSecond);
    for (int i = 0; i < frames; ++i) {
        _unixSeconds += seconds;
        _secondsRun += seconds;
        _engine->Update(seconds);
        if (drawing && _options.display) {
            _engine->Draw();
        }
        if (afterFrame) {
            afterFrame(seconds);
        }
    }
}

void Rig::Advance(float seconds) {
    Step(static_cast<int>(std::lround(seconds * static_cast<float>(_options.framesPerSecond))));
}

bool Rig::AdvanceUntil(const std::function<bool()>& condition, float timeout) {
    for (float left = timeout * static_cast<float>(_options.framesPerSecond); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

bool Rig::StepStillUntil(const std::function<bool()>& condition, int frames) {
    for (; !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        _engine->Update(0);
    }
    return true;
}

Widget* Rig::FindWidget(const std::string& path) {
    return FindWidgetOnPath(Root(), path);
}

std::optional<Vec2> Rig::Reach(const std::string& path) {
    Widget* widget = FindWidget(path);
    return widget ? Reach(*widget) : std::nullopt;
}

std::optional<Vec2> Rig::Reach(Widget& widget) {
    TheInterface().LayOut();
    for (Widget* above = widget.ParentWidget(); above; above = above->ParentWidget()) {
        if (auto* view = dynamic_cast<ScrollView*>(above)) {
            view->Reveal(widget);
        }
    }
    const Vec2 pixel = widget.ScreenRect().Center();
    const Vec2 position{pixel.x, _input.screenSize.y - pixel.y};
    const Widget* hit = Rect{{}, _input.screenSize}.Contains(position) ? TheInterface().HitTest(position) : nullptr;
    while (hit && hit != &widget) {
        hit = hit->ParentWidget();
    }
    return hit ? std::optional(position) : std::nullopt;
}

Vec2 Rig::MustReach(const std::string& path) {
    // A finger waits for what is still sliding or fading in.
    std::optional<Vec2> position, before;
    const auto isSteady = [&] { return before = std::exchange(position, Reach(path)), position && position == before; };
    if (!AdvanceUntil(isSteady, 1) && !position) {
        throw std::runtime_error(path + (FindWidget(path) ? " can't be reached by a touch" : " is not on the screen"));
    }
    return *position;
}

void Rig::Tap(const std::string& path) {
    TapAt(MustReach(path));
}

void Rig::Hold(const std::string& path, float seconds) {
    HoldAt(MustReach(path), seconds);
}

std::string Rig::TextOf(const std::string& path) {
    const Widget* widget = FindWidget(path);
    const Text* text = widget ? widget->GetObject().GetInChildren<Text>() : nullptr;
    if (!text) {
        throw std::runtime_error(path + " shows no text");
    }
    return text->GetText();
}

void Rig::HoldAt(Vec2 position, float seconds) {
    _input.FingerDown(FINGER, position);
    Step();
    Advance(seconds);
    _input.FingerUp(FINGER, position);
    Step();
}

void Rig::Swipe(Vec2 from, Vec2 to, float seconds) {
    _input.FingerDown(FINGER, from);
    Step();
    const int frames = std::max(1, static_cast<int>(seconds * static_cast<float>(_options.framesPerSecond)));
    for (int i = 1; i <= frames; ++i) {
        _input.FingerMoved(FINGER, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    _input.FingerUp(FINGER, to);
    Step();
}

void Rig::Press(Key key) {
    _input.KeyChanged(key, true);
    _input.KeyChanged(key, false);
    Step();
}

void Rig::Suspend(double seconds) {
    _input.ReleaseAll();
    _engine->SetSuspended(true);
    MoveWallClock(seconds);
    _engine->SetSuspended(false);
    Step();
}

void Rig::Quit() {
    _engine.reset();
    _input.ReleaseAll();
}

void Rig::Kill() {
    // Quitting writes what a killed program never would; the folder is put back as it was.
    namespace fs = std::filesystem;
    const fs::path snapshot = fs::path(_folder).concat("-killed");
    fs::copy(_folder, snapshot, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    Quit();
    fs::remove_all(_folder);
    fs::rename(snapshot, _folder);
}

void Rig::Launch(Start start) {
    const Device device{.assetFolder = ProgramFolder() / "assets",
                        .bakedFolder = ProgramFolder() / "baked",
                        .dataFolder = _folder,
                        .files = _options.files ? _options.files : _files.get(),
                        .fonts = &SharedFonts(),
                        .input = &_input,
                        .display = _options.display,
                        .sound = _options.sound,
                        .unixSeconds = [this] { return _unixSeconds; },
                        .seed = _options.seed++,
                        .languages = _options.languages};
    _engine = std::make_unique<Engine>(device, [this](LogLevel level, std::string_view text) {
        log.push_back({level, std::string(text)});
    });
    if (start != Start::EMPTY) {
        StartGame();
    }
    if (start >= Start::BEFORE_LOAD) {
        ApproachLoad();
    }
    if (start == Start::PLAYING) {
        EnterPlay();
    }
}

void Rig::Restart(double secondsAway) {
    Quit();
    MoveWallClock(secondsAway);
    Launch();
}

bool Rig::Logged(std::string_view part) const {
    return std::ranges::any_of(log, [part](const LogLine& line) { return line.text.find(part) != std::string::npos; });
}

std::vector<std::string> Rig::Errors() const {
    std::vector<std::string> errors;
    for (const LogLine& line : log) {
        if (line.level == LogLevel::ERROR) {
            errors.push_back(line.text);
        }
    }
    return errors;
}

}  // namespace soulstride
