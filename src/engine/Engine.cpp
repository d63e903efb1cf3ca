#include "engine/Engine.h"

#include <fmt/format.h>

#include <cassert>

#include "engine/data/Assets.h"
#include "engine/data/Preferences.h"
#include "engine/effects/Effect.h"
#include "engine/effects/FloatingTexts.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/WorldView.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Clock.h"
#include "engine/scene/RandomSource.h"
#include "engine/scene/Stage.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Canvas.h"
#include "platform/Input.h"
#include "platform/SoundDevice.h"

namespace soulstride {

namespace {

Engine::Services* running = nullptr;

/// The first of the services, so that the others can reach each other while they are made and unmade.
struct Registration {
    explicit Registration(Engine::Services* services) {
        assert(!running && "one engine at a time");
        running = services;
    }
    ~Registration() { running = nullptr; }
};

}  // namespace

struct Engine::Services {
    Engine& engine;
    Device device;
    LogSink log;
    Registration registration{this};
    Clock clock{device.unixSeconds};
    RandomSource dice{device.seed};
    RandomSource decorDice{~device.seed};
    PreferenceStore preferences{*device.files, device.dataFolder / PREFERENCES_FILE};
    Localization texts{device.assetFolder / "text", preferences, device.languages};
    Mixer mixer{device.sound, *device.files, device.assetFolder / "audio", preferences};
    ArtLibrary art{device.bakedFolder / "art", device.display, *device.files, device.hasSecondThread};
    AssetStore assets{device.assetFolder};
    std::unique_ptr<Painter> painter = device.display ? std::make_unique<Painter>(*device.display) : nullptr;
    Physics physics{};
    WorldView worldView{};
    Interface interface {};
    EffectRunner effects{};
    Stage stage{};
};

Engine::Engine(Device device, LogSink log) : _services(new Services{*this, std::move(device), std::move(log)}) {}

Engine::~Engine() {
    _services->preferences.Flush();
}

void Engine::Frame(float realSeconds) {
    Update(realSeconds);
    if (Display* display = _services->device.display) {
        Draw();
        display->Present();
    }
}

void Engine::Update(float realSeconds) {
    Services& services = *_services;
    services.clock.BeginFrame(realSeconds);
    services.device.input->BeginFrame();
    services.stage.BeginFrame();
    services.interface.Dispatch(*services.device.input);
    services.physics.Step(services.clock.Delta());
    services.stage.Tick();
    services.stage.Routines().Step(services.clock.Delta(), realSeconds);
    services.stage.Animate();
    services.effects.Step(services.clock.Delta(), realSeconds);
    services.stage.LateTick();
    services.stage.EndFrame();
    services.interface.LayOut();
    if (services.device.sound) {
        services.device.sound->Update();
    }
}

void Engine::Draw() {
    Painter& painter = *_services->painter;
    _services->art.ReleaseUnused();
    painter.BeginFrame();
    _services->worldView.Draw(painter);
    _services->interface.Draw(painter);
    _services->effects.DrawScreenBursts(painter);
    for (FloatingTexts* texts : FindAll<FloatingTexts>()) {
        texts->DrawOverlay(painter);
    }
    painter.EndFrame();
}

void Engine::SetSuspended(bool suspended) {
    if (_services->device.sound) {
        _services->device.sound->SetSuspended(suspended);
    }
    onFocusChanged.Raise(!suspended);
    _services->preferences.Flush();
}

int Engine::TargetFrameRate() const {
    return _services->clock.targetFrameRate;
}

void LogToConsole(LogLevel level, std::string_view message) {
    constexpr const char* LEVELS[] = {"info", "warning", "error"};
    std::fputs(fmt::format("{}: {}\n", LEVELS[static_cast<int>(level)], message).c_str(), stderr);
}

namespace {
void Write(LogLevel level, std::string_view message) {
    running ? running->log(level, message) : LogToConsole(level, message);
}
}  // namespace

// clang-format off
void Log::Info(std::string_view message) { Write(LogLevel::INFO, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::WARNING, message); }
void Log::Error(std::string_view message) { Write(LogLevel::ERROR, message); }

Engine& TheEngine() { return running->engine; }
const Device& TheDevice() { return running->device; }
const Input& TheInput() { return *running->device.input; }
Fonts& TheFonts() { return *running->device.fonts; }
Clock& Time() { return running->clock; }
RandomSource& Dice() { return running->dice; }
RandomSource& DecorDice() { return running->decorDice; }
PreferenceStore& Preferences() { return running->preferences; }
Localization& Texts() { return running->texts; }
Mixer& Sound() { return running->mixer; }
ArtLibrary& Art() { return running->art; }
AssetStore& Assets() { return running->assets; }
Physics& ThePhysics() { return running->physics; }
WorldView& TheWorldView() { return running->worldView; }
Interface& TheInterface() { return running->interface; }
EffectRunner& Effects() { return running->effects; }
Stage& TheStage() { return running->stage; }
// clang-format on

}  // namespace soulstride
