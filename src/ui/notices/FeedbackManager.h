#pragma once

#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"

namespace soulstride {

/// The effects that the game plays by name: sounds, particles and camera knocks. Play one with `PlayAt(worldPosition)`,
/// or with `Play()` if it is only a sound.
class FeedbackManager final : public Component, public Single<FeedbackManager> {
public:
    Effect enemyHitFeedbacks{"feedback/enemy_hit"};
    /// Only a sound.
    Effect enemyAttackFeedbacks{"feedback/enemy_attack"};
    Effect blockFeedbacks{"feedback/block"};
    Effect instantKillFeedbacks{"feedback/instant_kill"};
    Effect healFeedbacks{"feedback/heal"};
    Effect powerUpFeedbacks{"feedback/power_up"};
    Effect resourceNodeHitFeedbacks{"feedback/resource_node_hit"};
    Effect resourceNodeDestroyFeedback{"feedback/resource_node_destroy"};
    /// Only a sound.
    Effect soulStoneStockChangedFeedbacks{"feedback/soul_stone"};
    /// Only a sound.
    Effect randomPopSoundFeedbacks{"feedback/pop"};
};

}  // namespace soulstride
