/*
 * Divides the screen's width in pixels by `ppu` for the view width at each tick, and converts the
 * pointer to world coordinates after each camera update.
 */
#include "run/camera/CameraHelper.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Object.h"
#include "platform/Input.h"

namespace soulstride {

void CameraHelper::OnCreated() {
    // Not in `Tick`, so that the pointer is converted with the camera as just updated.
    GetObject().Get<CameraRig>()->onCameraUpdated.Subscribe(this, &CameraHelper::TrackPointer);
}

void CameraHelper::Tick() {
    _normalCam.viewWidth = static_cast<float>(screenWidthPixels) / static_cast<float>(ppu);
}

void CameraHelper::TrackPointer() {
    mousePos = GetObject().Get<Camera>()->TouchToWorld(TheInput().pointer);
}

}  // namespace soulstride
