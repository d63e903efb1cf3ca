#pragma once

// The engine owns every service, and runs the frame:
//
//   input → physics → contacts → Tick → routines → animations and effects → LateTick → destruction → layout → drawing
//
// One engine runs at a time. The services' accessors (`Time()`, `Dice()`, `Assets()`, ...) lead to it; there is no
// other global state, so a test can quit the game and start it again.

#include "engine/scene/Event.h"
#include "engine/scene/Log.h"
#include "platform/Application.h"

namespace soulstride {

/// True in the `dev` preset.
inline constexpr bool DEVELOPMENT_BUILD = SOULSTRIDE_DEVELOPMENT;

class Engine final : public Application {
public:
    struct Services;

    explicit Engine(Device device, LogSink log = LogToConsole);
    ~Engine() override;

    void Frame(float realSeconds) override;
    void SetSuspended(bool suspended) override;
    int TargetFrameRate() const override;

    /// The two halves of a frame. `Draw` leaves the picture for the display to present.
    void Update(float realSeconds);
    void Draw();

    /// False when the game is sent to the background or minimised, true when it is back.
    Event<bool> onFocusChanged;

private:
    std::unique_ptr<Services> _services;
};

Engine& TheEngine();
const Device& TheDevice();
const Input& TheInput();

}  // namespace soulstride
