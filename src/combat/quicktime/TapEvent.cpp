/*
 * Spawns markers at the far end of a strip, slides them toward its near end and judges a press by
 * whether a marker overlaps the hit line. A coroutine picks a random pattern, waits as each
 * character says and appends a marker to `elements`. `Tick` moves the markers and drops those that
 * reached the end before it looks at the input. Disabling the object clears the strip.
 */
#include "combat/quicktime/TapEvent.h"

#include <algorithm>
#include <cmath>

#include "core/input/InputController.h"
#include "engine/data/Assets.h"
#include "engine/scene/Clock.h"
#include "engine/scene/RandomSource.h"
#include "ui/kit/Kit.h"

namespace soulstride {

namespace {

// Canvas pixels; places are the middles of things, from the path's near end.
constexpr float PATH_LENGTH = 600;
constexpr float LINE_PLACE = 70;
constexpr float LINE_WIDTH = 12;
constexpr float MARKER_SIZE = 52;

}  // namespace

TapEvent::Tuning& TapEvent::Tuning::Load() {
    return Assets().Load<Tuning>("quicktime/rhythm");
}

void TapEvent::Tuning::Members(Record& record) {
    record("timeUnit", timeUnit);
    record("breakTime", breakTime);
    record("moveSpeed", moveSpeed);
    record("patterns", patterns);
    // `SpawnMarkers` subtracts '0' from a character to get its wait, so other characters would
    // give meaningless times.
    const auto isReadable = [](const std::string& pattern) {
        return pattern.find_first_not_of(" 0123456789") == std::string::npos;
    };
    record.Require(!patterns.empty() && std::ranges::all_of(patterns, isReadable),
                   "patterns consist of digits and blanks");
    record.Require(moveSpeed > 0, "the markers must move");
}

void TapEvent::OnCreated() {
    Canvas& screen = Kit::Screen(GetObject(), "RhythmScreen", Theme::Order::HUD);
    Widget& strip = Kit::Panel(screen, "RhythmStrip").Solid(false).Size(PATH_LENGTH + 80, 96).Place(At::TOP, {0, 200});
    _path = &Kit::Inset(strip, "Path").Size(PATH_LENGTH, 26).Place(At::CENTER);
    hitLine = &_path->Add<Image>("HitLine", Sprite("ui/kit/bar_white"), Theme::GREEN)
                   .Size(LINE_WIDTH * 2, 72)
                   .Anchor(At::LEFT, At::CENTER, {LINE_PLACE, 0});
}

void TapEvent::OnEnabled() {
    StartRoutine(SpawnMarkers());
}

void TapEvent::OnDisabled() {
    for (Object* marker : std::exchange(elements, {})) {
        if (marker) {
            marker->Destroy();
        }
    }
}

Routine TapEvent::SpawnMarkers() {
    const Tuning& tuning = Tuning::Load();
    while (!tuning.patterns.empty()) {
        const std::string pattern = tuning.patterns[Dice().Range(0, static_cast<int>(tuning.patterns.size()))];
        for (const char beat : pattern) {
            // With a unit of 0.5 and a break of 3, "2 1" waits 1, 1.5 and 0.5 seconds. The blank,
            // too, is followed by a marker.
            co_await Seconds{tuning.timeUnit * (beat == ' ' ? tuning.breakTime : static_cast<float>(beat - '0'))};
            Object& marker =
                Kit::Icon(*_path, "icons/stats/crit", MARKER_SIZE).Anchor(At::LEFT, At::CENTER).GetObject();
            marker.position.x = PATH_LENGTH;
            elements.emplace_back(&marker);
        }
        // Gives up the frame even after an empty pattern, which would otherwise let this loop spin
        // without a pause.
        co_await NextFrame{};
    }
}

void TapEvent::Tick() {
    MoveMarkers();
    if (InputController::Instance()->actionDown) {
        const bool hit = IsMarkerOnLine();
        (hit ? hitFeedbacks : missFeedbacks).Play(hitLine->GetObject());
        (hit ? onHit : onMiss).Raise();
    }
}

void TapEvent::MoveMarkers() {
    for (Object* marker : elements) {
        marker->position.x -= Tuning::Load().moveSpeed * PATH_LENGTH * Time().Delta();
    }
    // The markers start at the same place and move equally fast, so the oldest is the farthest
    // along and checking the front is enough.
    while (!elements.empty() && elements.front()->position.x <= 0) {
        elements.front()->Destroy();
        elements.pop_front();
    }
}

bool TapEvent::IsMarkerOnLine() const {
    return std::ranges::any_of(elements, [](const Object* marker) {
        // Half of both widths, (52 + 12) / 2 = 32, so a marker counts while its middle lies
        // between 38 and 102.
        return std::abs(marker->position.x - LINE_PLACE) < (MARKER_SIZE + LINE_WIDTH) / 2;
    });
}

}  // namespace soulstride
