#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

class ResourceNode;
class ResourceNodeInfo;

enum class CollectingState { NONE, INIT, COLLECTING, END, INSTANT };

/// Mining: stops the run at an ore node, swings the pickaxe for each tap or while a touch is held, and lets the run go
/// on when the node is empty. It serves one node at a time.
class ResourceNodeController final : public Component, public Single<ResourceNodeController> {
public:
    /// Seconds between the swings of a held touch.
    static constexpr float ACTION_TIMER_MAX = 0.2f;

    Event<CollectingState> onChangeState;

    CollectingState State() const { return _state; }
    bool IsState(CollectingState state) const { return _state == state; }
    /// Whether the world tree lets nodes spawn.
    bool IsSpawningUnlocked() const { return _isFeatureUnlocked; }

    void StartCollecting(ResourceNode& node);
    /// Takes all of a node's ore without stopping.
    void InstantCollect(ResourceNode& node);

private:
    void OnCreated() override;
    void Tick() override;
    void SetState(CollectingState state);
    void Begin();
    void Swing();
    void End();

    CollectingState _state = CollectingState::NONE;
    Handle<ResourceNode> _node;
    Handle<ResourceNodeInfo> _spawnedInfo;
    RoutineHandle _jumpRelease;
    float _actionTimer = 0;
    bool _isFeatureUnlocked = false;
};

}  // namespace soulstride
