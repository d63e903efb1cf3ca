#pragma once

#include "core/time/TimeStop.h"
#include "engine/scene/Component.h"
#include "platform/AdService.h"

namespace soulstride {

class ProgressBar;
class Text;
class Widget;

/// The advertising service that needs no network: a full-screen card of the game's own with a tip, a countdown and a
/// skip button. Game time stands still under it.
class LocalAdService final : public Component, public AdService {
public:
    /// Real seconds.
    static constexpr float DURATION = 5;

    void Initialize(const std::string& gameId, bool testMode, InitializationListener& listener) override;
    void Load(const std::string& placementId, LoadListener& listener) override;
    void Show(const std::string& placementId, ShowListener& listener) override;

private:
    void OnCreated() override;
    void Tick() override;
    void BuildPoster(Widget& parent);
    void BuildFooter(Widget& parent);
    void ShowCountdown();
    void Finish(AdCompletionState state);

    Widget* _card = nullptr;
    Text* _tip = nullptr;
    Text* _countdown = nullptr;
    ProgressBar* _progress = nullptr;
    TimeStop _timeStop;
    /// Null unless a card shows.
    ShowListener* _listener = nullptr;
    std::string _placementId;
    float _remaining = 0;
    int _cardsShown = 0;
};

}  // namespace soulstride
