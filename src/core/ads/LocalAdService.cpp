/*
 * Answers the advertising calls from inside the game. Initialize and Load report their result
 * before they return, while Show stops game time, reveals the card built at creation and keeps the
 * listener. Tick then counts down until Finish, reached by timeout or by the skip button, hides
 * the card, releases the time and reports the outcome. A listener that is set means that a card is
 * up.
 */
#include "core/ads/LocalAdService.h"

#include <cmath>

#include "engine/scene/Clock.h"
#include "ui/kit/Kit.h"

namespace soulstride {

namespace {
constexpr int TIP_COUNT = 5;
}

void LocalAdService::OnCreated() {
    Canvas& canvas = Kit::Screen(GetObject(), "Advertisement", Theme::Order::ADVERTISEMENT);
    Image& card = canvas.Add<Image>("AdCard", "ui/kit/white", Color::Hex(0x2c1f42));
    card.stretched = true;
    card.Solid().SetVisible(false);
    _card = &card;
    Image& rays = card.Add<Image>("Rays", "ui/kit/rays", Theme::VIOLET.WithAlpha(0.22f));
    rays.spin = 8;
    rays.Size(1300, 1300).Place(At::CENTER, {0, -110});
    Widget& column = Kit::Down(card, 18).Place(At::CENTER).Width(1000);
    BuildPoster(column);
    BuildFooter(column);
}

void LocalAdService::BuildPoster(Widget& parent) {
    parent.Add<Image>("Logo", "ui/title/logo").Size(760, 320);
    Widget& tip = Kit::Panel(parent, "Tip").Row(24).Padding(30, 18).Height(170);
    tip.Add<FigureView>("Guide", "guide").Size(120, 130);
    _tip = &Kit::Label(tip, Theme::BODY.Sized(28));
    _tip->Grow();
}

void LocalAdService::BuildFooter(Widget& parent) {
    Widget& footer = Kit::Across(parent, 24);
    Kit::Icon(footer, "icons/ui/gift", 64);
    // The words stand on the dark card, above the bar: on its light fill they would be hard to read.
    Widget& countdown = Kit::Down(footer, 8, "Countdown").Grow();
    _countdown = &Kit::Label(countdown, Theme::LABEL).Align(At::CENTER);
    const Kit::LabeledBar bar = Kit::Bar(countdown, "AdCountdown", Kit::Fill::GEM);
    bar.label->SetVisible(false);
    _progress = bar.bar;
    _progress->Height(24);
    Button& skip = *Kit::TextButton(footer, "SkipAd", "Advertisement/Skip").button;
    // Skipping shares its ending with the timeout; only the reported state differs.
    skip.onClick.Subscribe(this, [this] { Finish(AdCompletionState::SKIPPED); });
}

void LocalAdService::Initialize(const std::string& gameId, bool /*testMode*/, InitializationListener& listener) {
    gameId.empty() ? listener.OnInitializationFailed("INVALID_ARGUMENT", "the game identifier is empty")
                   : listener.OnInitializationComplete();
}

void LocalAdService::Load(const std::string& placementId, LoadListener& listener) {
    placementId.empty() ? listener.OnAdFailedToLoad(placementId, "INVALID_ARGUMENT", "the placement is empty")
                        : listener.OnAdLoaded(placementId);
}

void LocalAdService::Show(const std::string& placementId, ShowListener& listener) {
    // There is one card and one countdown, so a second request is refused through its own listener
    // and the running one goes on unchanged.
    if (_listener) {
        listener.OnAdShowFailure(placementId, "ALREADY_SHOWING", "another advertisement is on the screen");
        return;
    }
    _listener = &listener;
    _placementId = placementId;
    _remaining = DURATION;
    _timeStop.Hold();
    // The tips take turns, with keys that count from 1: the first card shows Tip1, the fifth Tip5,
    // and the sixth Tip1 again.
    _tip->SetKey("Advertisement/Tip" + std::to_string(_cardsShown++ % TIP_COUNT + 1));
    _card->SetVisible(true);
    ShowCountdown();
    // Reported last, when the card, the countdown and the stored listener are all in place.
    listener.OnAdShowStart(placementId);
}

void LocalAdService::Tick() {
    if (_listener) {
        // Real time, because the card itself holds game time still and a countdown in game time
        // would not end.
        _remaining -= Time().RealDelta();
        _remaining > 0 ? ShowCountdown() : Finish(AdCompletionState::COMPLETED);
    }
}

void LocalAdService::ShowCountdown() {
    // The bar fills while the number falls. With 1.2 of 5 seconds left the bar stands at 0.76 and
    // the text says 2; rounding up keeps it from saying 0 while the card shows.
    _progress->SetValue(1 - _remaining / DURATION);
    _countdown->SetText(Localize("Advertisement/Countdown", {static_cast<int>(std::ceil(_remaining))}));
}

void LocalAdService::Finish(AdCompletionState state) {
    _card->SetVisible(false);
    _timeStop.Release();
    // The listener is cleared before it is called, so it may ask for another showing from within
    // its answer. For the same reason it gets a copy of the identifier, which a new Show would
    // overwrite.
    if (ShowListener* listener = std::exchange(_listener, nullptr)) {
        listener->OnAdShowComplete(std::string(_placementId), state);
    }
}

}  // namespace soulstride
