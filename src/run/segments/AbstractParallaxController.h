#pragma once

#include <deque>

#include "engine/scene/Object.h"

namespace soulstride {

class ObjectPool;
struct WorldSegmentDropItem;
struct WorldSegmentSO;

/// One placed copy in a strip.
struct Segment {
    Object* spawnedObject = nullptr;
    const WorldSegmentDropItem* dropItem = nullptr;
    float width = 0;

    float RightSidePosX() const { return spawnedObject->position.x + width; }
};

/// A strip of three segments that scrolls to the left with the run. The one that has left the screen goes back to the
/// pool, and a fresh one joins at the right end. The hero never moves sideways; this is the running.
class AbstractParallaxController : public Component {
public:
    /// Builds the strip anew. `firstSegment` may be null.
    void ReplaceLevelSegments(WorldSegmentSO* newSegments, WorldSegmentSO* firstSegment);
    /// Changes the table without touching what is on the screen, and returns the table used so far. The next segment
    /// comes from `firstSegment`, unless that is null.
    WorldSegmentSO* HotSwapLevelSegments(WorldSegmentSO* newSegments, WorldSegmentSO* firstSegment);

    /// From left to right.
    const std::deque<Segment>& ActiveSegments() const { return _activeSegments; }

protected:
    /// `pool` lives in the same scene. `moveSpeedModifier` is the strip's share of the run speed.
    AbstractParallaxController(ObjectPool& pool, float moveSpeedModifier)
        : _objectPool(pool), _moveSpeedModifier(moveSpeedModifier) {}

    virtual WorldSegmentSO* GetSegments() = 0;
    /// Makes the strip keep pace with the run from now on; until then it scrolls at the base speed.
    void FollowRun();
    void SpawnInitialSegments();
    void OnCreated() override;
    void OnStarted() override;

    ObjectPool& _objectPool;

private:
    void Tick() override { MoveSegments(); }
    void MoveSegments();
    void RemoveAllSegments();
    void RemoveFrontSegment();
    void SpawnSegment();
    const WorldSegmentDropItem* GetNextSegment();

    float _moveSpeedModifier;
    float _moveSpeed = 0;
    WorldSegmentSO* _worldSegmentSO = nullptr;
    /// The row that comes next, if it was picked in advance.
    const WorldSegmentDropItem* _firstSegment = nullptr;
    std::deque<Segment> _activeSegments;
};

}  // namespace soulstride
