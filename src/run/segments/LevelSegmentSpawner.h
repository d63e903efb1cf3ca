#pragma once

#include "run/segments/AbstractParallaxController.h"

namespace soulstride {

/// The strip that the hero runs on. Its segments are placed by the world change.
class LevelSegmentSpawner final : public AbstractParallaxController, public Single<LevelSegmentSpawner> {
public:
    explicit LevelSegmentSpawner(ObjectPool& pool) : AbstractParallaxController(pool, 1) {}

private:
    void OnCreated() override;
    WorldSegmentSO* GetSegments() override;
};

}  // namespace soulstride
