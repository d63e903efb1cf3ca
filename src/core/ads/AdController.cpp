/*
 * Registers itself as the service's initialization listener, so the flag that ad loaders poll
 * turns true only once the service has answered with success.
 */
#include "core/ads/AdController.h"

#include "engine/Engine.h"

namespace soulstride {

void AdController::OnCreated() {
    _service.Initialize(SOULSTRIDE_AD_GAME_ID, DEVELOPMENT_BUILD, *this);
}

void AdController::OnInitializationFailed(std::string_view /*error*/, std::string_view message) {
    Log::Warning("Failed to initialized AdController: " + std::string(message));
    _isInitialized = false;
}

}  // namespace soulstride
