#pragma once

#include "engine/scene/Component.h"
#include "platform/Geometry.h"

namespace soulstride {

class FramingCamera;

/// Keeps the running camera at a fixed width, whatever the window's shape, and knows where the pointer is in the world.
class CameraHelper final : public Component, public Single<CameraHelper> {
public:
    explicit CameraHelper(FramingCamera& normalCam) : _normalCam(normalCam) {}

    /// In world coordinates.
    Vec2 mousePos{};
    /// Nominal pixels to a world unit, and across the view.
    int ppu = 16;
    int screenWidthPixels = 448;

private:
    void OnCreated() override;
    void Tick() override;
    void TrackPointer();

    FramingCamera& _normalCam;
};

}  // namespace soulstride
