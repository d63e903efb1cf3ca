#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "run/segments/IResettable.h"

namespace soulstride {

/// On a segment's root: resets all of its content each time the pool hands the segment out.
class LevelSegmentReset final : public Component {
private:
    void OnCreated() override;
    void OnEnabled() override;

    std::vector<IResettable*> _resettableObjects;
};

/// Lets the segment builder attach any action to the segment's reset.
class Resettable final : public Component, public IResettable {
public:
    Event<> OnReset;

    void OnLevelSegmentReset() override { OnReset.Raise(); }
};

}  // namespace soulstride
