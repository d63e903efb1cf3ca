// The game as the browser test plays it: the same program, which can also say where a named widget is on the page, so
// that the test touches what a player would see there, through the page's own touches; and, for the benchmark, how long
// the game's own work takes in each frame.

#include <emscripten.h>

#include <string>
#include <utility>
#include <vector>

#include "combat/fight/CombatController.h"
#include "engine/Engine.h"
#include "engine/data/Enums.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "run/worlds/World.h"
#include "run/worlds/WorldController.h"
#include "run/worlds/WorldManager.h"
#include "scenes/Scenes.h"
#include "support/WidgetPath.h"

/// The middle of the widget in the canvas's pixels from the top left, as "x y", if a touch there reaches it; otherwise
/// an empty text.
extern "C" EMSCRIPTEN_KEEPALIVE const char* soulstride_locate(const char* path) {
    using namespace soulstride;
    static std::string answer;
    answer.clear();
    Widget* widget = FindWidgetOnPath(TheStage().Root(), path);
    if (!widget) {
        return answer.c_str();
    }
    const Vec2 pixel = widget->ScreenRect().Center();
    const Vec2 screen = TheInput().screenSize;
    const Vec2 touch{pixel.x, screen.y - pixel.y};
    const Widget* hit = Rect{{}, screen}.Contains(touch) ? TheInterface().HitTest(touch) : nullptr;
    while (hit && hit != widget) {
        hit = hit->ParentWidget();
    }
    if (hit) {
        answer = std::to_string(pixel.x) + " " + std::to_string(pixel.y);
    }
    return answer.c_str();
}

/// Each shown button below the widget, a line each, as "name left top width height" in the canvas's pixels from the
/// top left; an empty text if there is no such widget.
extern "C" EMSCRIPTEN_KEEPALIVE const char* soulstride_buttons(const char* path) {
    using namespace soulstride;
    static std::string answer;
    answer.clear();
    const Widget* widget = FindWidgetOnPath(TheStage().Root(), path);
    if (!widget) {
        return answer.c_str();
    }
    for (const Button* button : widget->GetObject().GetAllInChildren<Button>()) {
        if (button->IsVisible()) {
            const Rect area = button->ScreenRect();
            answer += button->GetObject().Name() + " " + std::to_string(area.min.x) + " " + std::to_string(area.min.y) +
                      " " + std::to_string(area.size.x) + " " + std::to_string(area.size.y) + "\n";
        }
    }
    return answer.c_str();
}

/// Where the widget lies, as "left top width height" in the canvas's pixels from the top left, whether or not a touch
/// reaches it; an empty text if there is no such widget.
extern "C" EMSCRIPTEN_KEEPALIVE const char* soulstride_place(const char* path) {
    using namespace soulstride;
    static std::string answer;
    answer.clear();
    if (const Widget* widget = FindWidgetOnPath(TheStage().Root(), path)) {
        const Rect area = widget->ScreenRect();
        answer = std::to_string(area.min.x) + " " + std::to_string(area.min.y) + " " + std::to_string(area.size.x) +
                 " " + std::to_string(area.size.y);
    }
    return answer.c_str();
}

/// The text that the widget shows, or an empty text.
extern "C" EMSCRIPTEN_KEEPALIVE const char* soulstride_text(const char* path) {
    using namespace soulstride;
    static std::string answer;
    const Widget* widget = FindWidgetOnPath(TheStage().Root(), path);
    const Text* text = widget ? widget->GetObject().GetInChildren<Text>() : nullptr;
    answer = text ? text->GetText() : "";
    return answer.c_str();
}

namespace {

/// The game's own work in each frame since the last look, in milliseconds: its update and the queuing of its drawing,
/// as the desktop's benchmark counts it. The renderer's presenting is left out: it is the browser's work. Kept only
/// once someone looks, so that a long test doesn't pile them up.
std::vector<double> frameWork;
bool isTiming = false;

/// The engine, with each frame's own work timed.
class TimedEngine final : public soulstride::Application {
public:
    explicit TimedEngine(const soulstride::Device& device) : _engine(device), _display(device.display) {}

    void Frame(float realSeconds) override {
        const double start = emscripten_get_now();
        _engine.Update(realSeconds);
        if (_display) {
            _engine.Draw();
        }
        if (isTiming) {
            frameWork.push_back(emscripten_get_now() - start);
        }
        if (_display) {
            _display->Present();
        }
    }

    void SetSuspended(bool suspended) override { _engine.SetSuspended(suspended); }
    int TargetFrameRate() const override { return _engine.TargetFrameRate(); }

private:
    soulstride::Engine _engine;
    soulstride::Display* _display;
};

}  // namespace

/// The game's own work in each frame since the last call, in milliseconds, separated by spaces. The first call starts
/// the timing.
extern "C" EMSCRIPTEN_KEEPALIVE const char* soulstride_frame_work() {
    static std::string answer;
    answer.clear();
    isTiming = true;
    for (const double milliseconds : std::exchange(frameWork, {})) {
        answer += std::to_string(milliseconds) + " ";
    }
    return answer.c_str();
}

/// Sends the hero to another world, by its name in the save ("COAST"), through the curtain as a portal would.
extern "C" EMSCRIPTEN_KEEPALIVE void soulstride_change_world(const char* name) {
    using namespace soulstride;
    for (const WorldName world : EnumValues<WorldName>()) {
        if (EnumName(world) == name) {
            WorldController::Instance()->ChangeWorld(world, true);
        }
    }
}

/// The world being shown, and whether its farthest scenery has been drawn, as "COAST drawn"; an empty text before the
/// game has a world.
extern "C" EMSCRIPTEN_KEEPALIVE const char* soulstride_world() {
    using namespace soulstride;
    static std::string answer;
    const auto* worlds = WorldController::Instance();
    const World* world = worlds ? WorldManager::Instance()->GetWorld(worlds->GetCurrentWorld()) : nullptr;
    answer.clear();
    if (world && !worlds->IsLeavingWorld()) {
        const bool drawn = world->sky && world->sky.Info()->sheet->texture;
        answer = std::string(EnumName(worlds->GetCurrentWorld())) + (drawn ? " drawn" : " blank");
    }
    return answer.c_str();
}

/// Whether the hero is in a fight, for the benchmark's time to the first one.
extern "C" EMSCRIPTEN_KEEPALIVE int soulstride_fighting() {
    using namespace soulstride;
    const auto* combat = CombatController::Instance();
    return combat && (combat->IsState(CombatState::START) || combat->IsState(CombatState::FIGHT));
}

int main() {
    using namespace soulstride;
    return RunApplication(
        "Soulstride",
        [](const Device& device) {
            auto engine = std::make_unique<TimedEngine>(device);
            StartGame();
            return engine;
        },
        [](const Device&) { return std::string(); });
}
