/*
 * Rolls for an ore node each time its place is enabled and removes that node when the place is
 * disabled.
 */
#include "run/mining/ResourceNodeSpawner.h"

#include "engine/scene/Object.h"
#include "engine/scene/RandomSource.h"
#include "run/mining/ResourceNode.h"
#include "run/mining/ResourceNodeController.h"

namespace soulstride {

void ResourceNodeSpawner::OnEnabled() {
    if (ResourceNodeController::Instance()->IsSpawningUnlocked() && Dice().Value() <= _spawnChance) {
        _spawnedNode = &GetObject().Spawn("OreNode", ResourceNode::Build);
    }
}

void ResourceNodeSpawner::OnDisabled() {
    // Null if the roll failed or the node is already destroyed. A mined node is merely inactive
    // and is destroyed here.
    if (_spawnedNode) {
        _spawnedNode->Destroy();
    }
}

}  // namespace soulstride
