#pragma once

#include "engine/scene/Component.h"
#include "platform/AdService.h"

namespace soulstride {

class Button;

/// The four rewards that an advertisement can pay.
enum class AdPlacement { OFFLINE_REWARD, CRAFTING_BOOST, EQUIPMENT_REROLL, REANIMATION };

/// Stands behind one reward button: loads its advertisement, shows it on a click, and reports when it was watched to
/// the end. Add it to the button's object. It must not be destroyed while its advertisement shows.
class AdLoader final : public Component, public AdService::LoadListener, public AdService::ShowListener {
public:
    /// Without `showOnClick` the button's owner decides when the advertisement shows and calls `ShowAd` itself.
    AdLoader(AdPlacement placement, Button& showAdButton, bool showOnClick = true);

    /// Once for each advertisement that was watched to the end.
    Event<> onAdComplete;

    void ShowAd();
    /// From now on only `TryUpdateButtonInteractibilty` enables the button.
    void DisableAutoButtonInteractibility();
    /// The button can be pressed exactly when `state` is true and an advertisement has loaded.
    void TryUpdateButtonInteractibilty(bool state);

    void OnAdLoaded(const std::string& placementId) override;
    void OnAdFailedToLoad(const std::string& placementId, std::string_view error, std::string_view message) override;
    void OnAdShowStart(const std::string& placementId) override;
    void OnAdShowComplete(const std::string& placementId, AdCompletionState state) override;
    void OnAdShowFailure(const std::string& placementId, std::string_view error, std::string_view message) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Tick() override;
    void LoadOnceInitialized();

    std::string _placementId;
    Button& _showAdButton;
    bool _showOnClick;
    bool _loadRequested = false;
    bool _adLoaded = false;
    bool _isShowing = false;
    bool _allowAdLoadedToSetButtonInteractibility = true;
    bool _setButtonInteractable = false;
};

}  // namespace soulstride
