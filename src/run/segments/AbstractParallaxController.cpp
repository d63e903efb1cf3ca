/*
 * Scrolls a queue of segments to the left and refills it on the right. Each tick moves all of them
 * by the same distance; once the front one is far enough out, it returns to the pool and a new row
 * is drawn from the current table. The table comes from GetSegments unless a swap has set one
 * before the start. Something must spawn the first segments, through ReplaceLevelSegments or
 * SpawnInitialSegments, before ticks can move anything.
 */
#include "run/segments/AbstractParallaxController.h"

#include <fmt/format.h>

#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Log.h"
#include "run/movement/GameData.h"
#include "run/movement/MovementController.h"
#include "run/segments/ObjectPool.h"
#include "run/segments/WorldSegmentSO.h"

namespace soulstride {
namespace {

constexpr std::size_t SEGMENT_COUNT = 3;
/// Where a fresh strip begins, and how far to the left a segment's end must be before it is recycled.
constexpr float START_X = -15;
constexpr float RECYCLE_X = -20;

// Takes the ground's collider as the measure if there is a ground, otherwise the sprite. When
// neither serves, it warns and returns 0, which puts the next segment at the same x.
float GetWidth(const Object& segment) {
    if (const Object* ground = segment.Child("Ground")) {
        if (const auto* box = ground->Get<Collider>()) {
            return box->Size().x;
        }
        Log::Warning(fmt::format("The ground of [{}] needs a box shape to measure the width by", segment.Name()));
    } else if (const auto* renderer = segment.Get<SpriteRenderer>()) {
        return renderer->size.x;
    } else {
        Log::Warning(fmt::format("The segment [{}] has no sprite", segment.Name()));
    }
    return 0;
}

}  // namespace

void AbstractParallaxController::OnCreated() {
    // The pace for strips that never call FollowRun: with a modifier of 0.5 and a maxSpeed of 8, 4
    // units a second.
    _moveSpeed = _moveSpeedModifier * static_cast<float>(GameData::Load().maxSpeed);
}

void AbstractParallaxController::OnStarted() {
    // A table set earlier, for instance by a layer's OnEnabled, is kept.
    if (!_worldSegmentSO) {
        _worldSegmentSO = GetSegments();
        _worldSegmentSO->ValidateTable();
    }
}

void AbstractParallaxController::FollowRun() {
    auto* movement = MovementController::Instance();
    const auto keepPace = [this, movement] { _moveSpeed = _moveSpeedModifier * movement->CurrentSpeed(); };
    movement->onMoveSpeedChanged.Subscribe(this, keepPace);
    // The event reports only later changes, so the present speed is read once here.
    keepPace();
}

void AbstractParallaxController::ReplaceLevelSegments(WorldSegmentSO* newSegments, WorldSegmentSO* firstSegment) {
    HotSwapLevelSegments(newSegments, firstSegment);
    // The old strip must be gone first: SpawnSegment starts at START_X only when the queue is
    // empty, and the returned copies can be used again.
    RemoveAllSegments();
    SpawnInitialSegments();
}

WorldSegmentSO* AbstractParallaxController::HotSwapLevelSegments(WorldSegmentSO* newSegments,
                                                                 WorldSegmentSO* firstSegment) {
    // Drops a row picked for an earlier swap but not yet placed.
    _firstSegment = nullptr;
    if (firstSegment) {
        firstSegment->ValidateTable();
        _firstSegment = firstSegment->WorldSegments().PickLootDropItem();
    }
    newSegments->ValidateTable();
    return std::exchange(_worldSegmentSO, newSegments);
}

void AbstractParallaxController::SpawnInitialSegments() {
    for (std::size_t i = 0; i < SEGMENT_COUNT; ++i) {
        SpawnSegment();
    }
}

void AbstractParallaxController::RemoveAllSegments() {
    while (!_activeSegments.empty()) {
        RemoveFrontSegment();
    }
}

void AbstractParallaxController::MoveSegments() {
    if (_activeSegments.empty()) {
        Log::Warning("Call SpawnInitialSegments first");
        return;
    }
    for (const Segment& segment : _activeSegments) {
        segment.spawnedObject->position.x -= _moveSpeed * Time().Delta();
    }
    // Only the front is tested, so at most one segment is replaced per tick. A segment 20 wide
    // goes once its x is below -40.
    if (_activeSegments.front().RightSidePosX() < RECYCLE_X) {
        // Removing before spawning frees this copy for the next pick, so three copies per row are
        // enough for one strip.
        RemoveFrontSegment();
        SpawnSegment();
    }
}

void AbstractParallaxController::RemoveFrontSegment() {
    ObjectPool::ReturnObject(*_activeSegments.front().spawnedObject);
    _activeSegments.pop_front();
}

void AbstractParallaxController::SpawnSegment() {
    // Without a row the strip just stays one segment shorter.
    const WorldSegmentDropItem* row = GetNextSegment();
    if (!row) {
        return;
    }
    // Placed before it is switched on, so that its shapes and its content never appear anywhere else.
    Object& copy = _objectPool.GetObject(*row, false);
    // Attaching to the last segment's actual end, not to a fixed x, leaves no gap however far the
    // last tick moved.
    copy.position.x = _activeSegments.empty() ? START_X : _activeSegments.back().RightSidePosX();
    _activeSegments.push_back({&copy, row, GetWidth(copy)});
    copy.SetActive(true);
}

const WorldSegmentDropItem* AbstractParallaxController::GetNextSegment() {
    // The exchange clears the advance pick, so it is used once and the table decides again
    // afterwards.
    return _firstSegment ? std::exchange(_firstSegment, nullptr) : _worldSegmentSO->WorldSegments().PickLootDropItem();
}

}  // namespace soulstride
