/*
 * Ties the hero's strip to the full run speed and takes its first table from the current world.
 */
#include "run/segments/LevelSegmentSpawner.h"

#include "run/worlds/WorldController.h"

namespace soulstride {

void LevelSegmentSpawner::OnCreated() {
    FollowRun();
}

WorldSegmentSO* LevelSegmentSpawner::GetSegments() {
    return WorldController::Instance()->GetCurrentWorldSegments();
}

}  // namespace soulstride
