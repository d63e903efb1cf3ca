/*
 * Passes a segment's activation on to all of its resettable content.
 */
#include "run/segments/LevelSegmentReset.h"

#include "engine/scene/Object.h"

namespace soulstride {

void LevelSegmentReset::OnCreated() {
    // Collected once, so content added to the segment later isn't reset.
    _resettableObjects = GetObject().GetAllInChildren<IResettable>();
}

void LevelSegmentReset::OnEnabled() {
    for (IResettable* resettable : _resettableObjects) {
        resettable->OnLevelSegmentReset();
    }
}

}  // namespace soulstride
