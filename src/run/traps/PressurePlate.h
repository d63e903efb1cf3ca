#pragma once

#include "engine/scene/Component.h"
#include "run/segments/IResettable.h"

namespace soulstride {

/// A plate in the road that only a stomp presses down. The sprite on its object flattens.
class PressurePlate final : public Component, public IResettable {
public:
    Event<> OnTrigger;

    void OnLevelSegmentReset() override { SetPressed(false); }

private:
    void OnContactBegin(Collider& other) override;
    void SetPressed(bool pressed);

    bool _pressed = false;
};

}  // namespace soulstride
