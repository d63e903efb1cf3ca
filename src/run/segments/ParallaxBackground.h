#pragma once

#include "run/segments/AbstractParallaxController.h"
#include "run/segments/WorldSegmentSO.h"

namespace soulstride {

/// One layer of a world's scenery. It holds its segments only while it is switched on.
class ParallaxBackground final : public AbstractParallaxController {
public:
    ParallaxBackground(ObjectPool& pool, float moveSpeedModifier, WorldSegmentSO segments)
        : AbstractParallaxController(pool, moveSpeedModifier), _segments(std::move(segments)) {}

private:
    void OnCreated() override { FollowRun(); }
    void OnEnabled() override { ReplaceLevelSegments(&_segments, nullptr); }
    void OnDisabled() override;
    WorldSegmentSO* GetSegments() override { return &_segments; }

    WorldSegmentSO _segments;
};

/// One layer behind the title. It scrolls at the base speed, whatever the run does.
class TitleScreenParallaxBackground final : public AbstractParallaxController {
public:
    TitleScreenParallaxBackground(ObjectPool& pool, float moveSpeedModifier, WorldSegmentSO objectsToSpawn)
        : AbstractParallaxController(pool, moveSpeedModifier), _objectsToSpawn(std::move(objectsToSpawn)) {}

private:
    void OnStarted() override;
    WorldSegmentSO* GetSegments() override { return &_objectsToSpawn; }

    WorldSegmentSO _objectsToSpawn;
};

}  // namespace soulstride
