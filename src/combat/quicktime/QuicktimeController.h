#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace soulstride {

class QuicktimeEvent;
struct QuickTimeEventDifficultySO;

/// Starts quick-time events beside the hero, and reports how they end.
class QuicktimeController final : public Component, public Single<QuicktimeController> {
public:
    Event<> onHit;
    Event<> onMiss;

    void StartRandomQuicktimeEvent(QuickTimeEventDifficultySO& difficulty);

private:
    Routine Run(std::shared_ptr<QuicktimeEvent> event);
};

}  // namespace soulstride
