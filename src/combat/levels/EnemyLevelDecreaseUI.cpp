/*
 * Builds a panel with an icon, a caption and a labelled bar, hidden at first, and animates the bar
 * toward each new kill count. `UpdateUI` writes the text at once and leaves a count above zero to
 * the `Fill` routine, which closes the panel itself after a full one. `UpdateUI` and `Hide` stop a
 * running routine first, so that two never move the bar together.
 */
#include "combat/levels/EnemyLevelDecreaseUI.h"

#include <fmt/format.h>

#include "engine/scene/Clock.h"
#include "ui/kit/Kit.h"

namespace soulstride {

namespace {

constexpr float FILL_SECONDS = 0.2f;
constexpr float LINGER_SECONDS = 1.5f;

}  // namespace

void EnemyLevelDecreaseUI::OnCreated() {
    Canvas& screen = Kit::Screen(GetObject(), "EnemyLevelScreen", Theme::Order::NOTICES);
    _container = &Kit::Panel(screen, "EnemyLevelPanel").Solid(false).Row(8).Padding(14, 10).Place(At::BOTTOM, {0, -12});
    Kit::Icon(*_container, "icons/features/enemy_level_down", 56);
    Widget& lines = Kit::Down(*_container, 2).Width(230);
    Kit::Caption(lines, "ReduceEnemyLevelTitle", Theme::LABEL.Sized(22));
    const Kit::LabeledBar bar = Kit::Bar(lines, "EnemyLevelProgress", Kit::Fill::GEM);
    _slider = bar.bar;
    _progressUI = bar.label;
    Hide(true);
}

void EnemyLevelDecreaseUI::Show() {
    // A panel that is still vanishing counts as hidden, so it is brought back instead of
    // disappearing under a new count.
    if (!_container->IsVisible() || _hideFeedbacks.IsPlaying()) {
        _hideFeedbacks.Stop();
        _showFeedbacks.Play(_container->GetObject());
    }
}

void EnemyLevelDecreaseUI::Hide(bool instant) {
    StopAllRoutines();
    instant ? _container->SetVisible(false) : _hideFeedbacks.Play(_container->GetObject());
}

void EnemyLevelDecreaseUI::UpdateUI(int currentKillCount, int killsNeeded) {
    StopAllRoutines();
    _progressUI->SetText(fmt::format("{}/{}", currentKillCount, killsNeeded));
    // An empty count snaps back, with no glide down from the last one.
    if (currentKillCount == 0) {
        _slider->SetValue(0);
    } else {
        StartRoutine(Fill(static_cast<float>(currentKillCount) / static_cast<float>(killsNeeded)));
    }
}

Routine EnemyLevelDecreaseUI::Fill(float target) {
    _progressFeedbacks.Play(_slider->GetObject());
    const float start = _slider->Value();
    for (float time = 0; time < FILL_SECONDS; time += Time().RealDelta()) {
        _slider->SetValue(Lerp(start, target, time / FILL_SECONDS));
        co_await NextFrame{};
    }
    _slider->SetValue(target);
    // Reached at, say, 10 of 10. An update or a hide during the wait cancels the closing.
    if (target >= 1) {
        _finishedFeedbacks.Play(_container->GetObject());
        co_await RealSeconds{LINGER_SECONDS};
        Hide(false);
    }
}

}  // namespace soulstride
