#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"

namespace soulstride {

class Widget;

/// A rhythm strip, which runs while its object is active. Markers travel toward a line; a tap is a hit while one is on
/// it.
class TapEvent final : public Component, public Single<TapEvent> {
public:
    struct Tuning {
        /// Seconds to a pattern's unit, and the units that a blank stands for.
        float timeUnit = 1;
        float breakTime = 1;
        /// The share of the strip that a marker covers in a second.
        float moveSpeed = 1;
        /// Digits and blanks: the wait before each marker.
        std::vector<std::string> patterns;

        static Tuning& Load();
        void Members(Record& record);
    };

    Event<> onHit;
    Event<> onMiss;

    int MarkerCount() const { return static_cast<int>(elements.size()); }
    bool IsMarkerOnLine() const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Tick() override;
    Routine SpawnMarkers();
    void MoveMarkers();

    /// The oldest first.
    std::deque<Handle<Object>> elements;
    Widget* _path = nullptr;
    Widget* hitLine = nullptr;
    Effect hitFeedbacks{"combat/rhythm_hit"};
    Effect missFeedbacks{"combat/rhythm_miss"};
};

}  // namespace soulstride
