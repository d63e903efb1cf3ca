#pragma once

#include "engine/scene/Component.h"
#include "run/segments/IResettable.h"

namespace soulstride {

/// A coin on the road, which pays the coin value to the hero's touch. Add it to a bare object at the coin's middle; it
/// brings its own picture and collider.
class Coin final : public Component, public IResettable {
public:
    void OnLevelSegmentReset() override;

private:
    void OnCreated() override;
    void OnContactBegin(Collider& other) override;
};

}  // namespace soulstride
