/*
 * Takes one reward button from loading to payout. Every tick asks whether the ad controller is
 * ready, and the first yes requests the advertisement. A matching load answer only sets a flag,
 * which the next tick turns into an enabled button. A click, or the owner's call, starts the
 * showing; watching to the end raises the reward event and requests the next advertisement.
 */
#include "core/ads/AdLoader.h"

#include <fmt/format.h>

#include "core/ads/AdController.h"
#include "engine/Engine.h"
#include "engine/widgets/Controls.h"

namespace soulstride {

namespace {

/// A setting of the build, in the order of `AdPlacement`.
constexpr const char* PLACEMENTS[] = {SOULSTRIDE_AD_PLACEMENTS};
// The constructor uses the enum's number as an index here, so a build that passes three names must
// not compile.
static_assert(std::size(PLACEMENTS) == 4);

void Trace(const std::string& line) {
    if (DEVELOPMENT_BUILD) {
        Log::Info(line);
    }
}

}  // namespace

AdLoader::AdLoader(AdPlacement placement, Button& showAdButton, bool showOnClick)
    : _placementId(PLACEMENTS[static_cast<int>(placement)]), _showAdButton(showAdButton), _showOnClick(showOnClick) {}

void AdLoader::OnCreated() {
    _showAdButton.SetInteractable(false);
    if (_showOnClick) {
        _showAdButton.onClick.Subscribe(this, &AdLoader::ShowAd);
    }
    LoadOnceInitialized();
}

void AdLoader::OnEnabled() {
    // A screen that opens anew makes a new offer, also if the last one was skipped.
    _setButtonInteractable = _adLoaded && _allowAdLoadedToSetButtonInteractibility;
}

void AdLoader::Tick() {
    LoadOnceInitialized();
    // The request is used up at once. The button is enabled a single time, and a later disabling
    // is not undone by the next tick.
    if (std::exchange(_setButtonInteractable, false)) {
        _showAdButton.SetInteractable(true);
    }
}

void AdLoader::LoadOnceInitialized() {
    if (const auto* controller = AdController::Instance();
        !_loadRequested && controller && controller->IsInitialized()) {
        // Set before the call, because a service may answer from inside Load, and a later tick
        // must not ask again.
        _loadRequested = true;
        Trace("Loading Ad: " + _placementId);
        controller->Service().Load(_placementId, *this);
    }
}

void AdLoader::ShowAd() {
    // A second call during a showing stops here, since the exchange then returns true.
    if (_adLoaded && !std::exchange(_isShowing, true)) {
        _showAdButton.SetInteractable(false);
        AdController::Instance()->Service().Show(_placementId, *this);
    }
}

void AdLoader::DisableAutoButtonInteractibility() {
    _allowAdLoadedToSetButtonInteractibility = false;
    _setButtonInteractable = false;
}

void AdLoader::TryUpdateButtonInteractibilty(bool state) {
    // A pending request from OnAdLoaded would otherwise enable the button on the next tick, even
    // if the state is false.
    _setButtonInteractable = false;
    _showAdButton.SetInteractable(state && _adLoaded);
}

void AdLoader::OnAdLoaded(const std::string& placementId) {
    Trace("Ad Loaded: " + placementId);
    if (placementId == _placementId) {
        _adLoaded = true;
        _setButtonInteractable = _allowAdLoadedToSetButtonInteractibility;
    }
}

void AdLoader::OnAdFailedToLoad(const std::string& placementId, std::string_view error, std::string_view message) {
    Log::Info(fmt::format("Error loading Ad Unit {}: {} - {}", placementId, error, message));
}

void AdLoader::OnAdShowStart(const std::string& /*placementId*/) {
    Trace("Start Ad");
}

// The exchange comes before the test of the state, so a skipped showing is closed as well: it pays
// nothing, and the loaded advertisement can be shown again.
void AdLoader::OnAdShowComplete(const std::string& placementId, AdCompletionState state) {
    // One showing pays once, however often the service reports it.
    if (placementId == _placementId && std::exchange(_isShowing, false) && state == AdCompletionState::COMPLETED) {
        Trace("Ad Completed: " + placementId);
        onAdComplete.Raise();
        AdController::Instance()->Service().Load(_placementId, *this);
    }
}

void AdLoader::OnAdShowFailure(const std::string& placementId, std::string_view error, std::string_view message) {
    _isShowing = false;
    Log::Warning(fmt::format("Error showing Ad Unit {}: {} - {}", placementId, error, message));
}

}  // namespace soulstride
