#include "run/segments/ParallaxBackground.h"

#include "run/segments/ObjectPool.h"

namespace soulstride {

void ParallaxBackground::OnDisabled() {
    // When the whole scene goes, the pool may be gone first.
    if (_objectPool.IsAlive()) {
        for (const WorldSegmentDropItem& row : _segments.WorldSegments().lootDropItems) {
            _objectPool.ReturnAll(row);
        }
    }
}

void TitleScreenParallaxBackground::OnStarted() {
    AbstractParallaxController::OnStarted();
    SpawnInitialSegments();
}

}  // namespace soulstride
