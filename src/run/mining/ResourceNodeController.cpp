/*
 * Runs mining as a sequence of states: INIT while the scene is set up, COLLECTING while Tick turns
 * touches into swings, END while it is undone, then NONE. The swing that empties the node triggers
 * End through the node's onNodeEmpty event. InstantCollect bypasses the setup and the swings.
 */
#include "run/mining/ResourceNodeController.h"

#include "core/input/InputController.h"
#include "economy/statistics/Statistics.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/RandomSource.h"
#include "items/tools/PickaxeController.h"
#include "progression/features/FeatureManager.h"
#include "progression/tree/GraphManager.h"
#include "run/hero/JumpController.h"
#include "run/hero/Player.h"
#include "run/mining/ResourceNode.h"
#include "run/mining/ResourceNodeInfo.h"
#include "run/movement/MovementController.h"
#include "ui/hud/HudController.h"

namespace soulstride {

namespace {

/// So that the tap which follows the last swing is no jump.
constexpr Seconds JUMP_RELEASE_DELAY{0.3f};
constexpr Vec2 INFO_OFFSET{2, 2};

}  // namespace

void ResourceNodeController::OnCreated() {
    GraphManager::Instance()->WatchFeature(this, Feature::SPAWN_ORES,
                                           [this](bool unlocked) { _isFeatureUnlocked = unlocked; });
}

void ResourceNodeController::StartCollecting(ResourceNode& node) {
    _node = &node;
    SetState(CollectingState::INIT);
    Begin();
    // Tick ignores every other state, so no swing can happen before Begin has finished.
    SetState(CollectingState::COLLECTING);
}

void ResourceNodeController::InstantCollect(ResourceNode& node) {
    // MovementController does not count INSTANT as mining, so the run is not held.
    SetState(CollectingState::INSTANT);
    node.InstantDestroyed();
    SetState(CollectingState::NONE);
}

void ResourceNodeController::SetState(CollectingState state) {
    _state = state;
    onChangeState.Raise(state);
}

void ResourceNodeController::Begin() {
    // A release still pending from the node before would allow jumping again in the middle of this
    // one.
    _jumpRelease.Stop();
    JumpController::Instance()->PreventJumping(true);
    Find<CameraRig>()->SetTrigger("battleCam");
    Object& info = _node->GetObject().AddChild("Info");
    info.position = INFO_OFFSET;
    _spawnedInfo = &info.Add<ResourceNodeInfo>();
    _spawnedInfo->Init(*_node);
    HudController::Instance()->HideBotBar();
    HudController::Instance()->HideTopBar();
    // True keeps the speed bonus, which the run takes up again afterwards.
    MovementController::Instance()->StopMoving(true);
    _node->onNodeEmpty.Subscribe(this, [this] {
        Statistics::Instance()->IncDestroyedOres();
        End();
    });
}

void ResourceNodeController::Tick() {
    if (!IsState(CollectingState::COLLECTING)) {
        return;
    }
    // The handle turns null when the node is destroyed.
    if (!_node) {  // Its road was taken away, as by a change of worlds.
        End();
        return;
    }
    _actionTimer += Time().Delta();
    const InputController& input = *InputController::Instance();
    // A tap swings at once, whatever the timer says; a held touch has to wait for more than
    // ACTION_TIMER_MAX since the last swing. While game time stands still, neither counts.
    if (Time().Delta() > 0 && (input.Tapped() || (input.IsStationary() && _actionTimer > ACTION_TIMER_MAX))) {
        Swing();
    }
}

void ResourceNodeController::Swing() {
    _actionTimer = 0;
    Player& hero = *Player::Instance();
    hero.PlayPickaxeAnimation();
    const bool crit = FeatureManager::Instance()->IsCritMiningUnlocked() && Dice().Chance(hero.CritChance().ToFloat());
    // Must stay last: the blow may empty the node, and End then clears _node before this call
    // returns.
    _node->TakeDamage(PickaxeController::Instance()->Damage(), crit);
}

void ResourceNodeController::End() {
    // Has to come before StartMoving, which would put the run off while the state is still
    // COLLECTING.
    SetState(CollectingState::END);
    _jumpRelease = After(JUMP_RELEASE_DELAY, [] { JumpController::Instance()->PreventJumping(false); });
    Find<CameraRig>()->SetTrigger("normalCam");
    // If the node is gone, its panel went with it as a child object and there is nothing to
    // unsubscribe from.
    if (_node) {
        _spawnedInfo->Destroy();
        _node->onNodeEmpty.Unsubscribe(this);
        _node = nullptr;
    }
    HudController::Instance()->ShowTopBar();
    MovementController::Instance()->StartMoving();
    SetState(CollectingState::NONE);
}

}  // namespace soulstride
