#pragma once

#include "engine/scene/Component.h"
#include "platform/AdService.h"

namespace soulstride {

/// Initialises the advertising service, once. If that fails, the reward buttons stay off and the game plays on.
class AdController final : public Component, public Single<AdController>, public AdService::InitializationListener {
public:
    explicit AdController(AdService& service) : _service(service) {}

    bool IsInitialized() const { return _isInitialized; }
    AdService& Service() const { return _service; }

    void OnInitializationComplete() override { _isInitialized = true; }
    void OnInitializationFailed(std::string_view error, std::string_view message) override;

private:
    void OnCreated() override;

    AdService& _service;
    bool _isInitialized = false;
};

}  // namespace soulstride
