/*
 * Builds an ore node, starts mining when the hero touches it, and turns lost health into ore and
 * pickaxe experience. Contact hands the node to ResourceNodeController, which calls back into
 * TakeDamage for each swing. At zero health, or when collected at once, the node raises
 * onNodeEmpty and switches its object off.
 */
#include "run/mining/ResourceNode.h"

#include <algorithm>

#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/RandomSource.h"
#include "items/inventory/Inventory.h"
#include "items/tools/PickaxeController.h"
#include "progression/features/FeatureManager.h"
#include "run/hero/Player.h"
#include "run/mining/ResourceNodeController.h"
#include "ui/notices/FeedbackManager.h"

namespace soulstride {

namespace {

constexpr int LEAST_HEALTH = 10;
constexpr int MOST_HEALTH = 20;
constexpr int CRIT_XP_FACTOR = 10;
/// World units that a node gives way, to leave room for the swing.
constexpr float STEP_BACK = 1.2f;
constexpr Vec2 MIDDLE{0, 1};

bool HasPickaxe() {
    return Inventory::Instance()->HasItem(ItemName::Pickaxe, 1);
}

// A missing ore counts as None and earns 1, like any ore that is neither gold nor iron.
int Experience(const ItemSO* ore) {
    const ItemName name = ore ? ore->itemName : ItemName::None;
    return name == ItemName::GoldOre ? 3 : name == ItemName::IronOre ? 2 : 1;
}

}  // namespace

void ResourceNode::Build(Object& object) {
    Object& rock = object.AddChild("Rock");
    rock.Add<SpriteRenderer>("props/road/ore_node", SortingLayer::PICKUPS);
    Object& indicator = object.AddChild("MissingPickaxe");
    indicator.position = {0, 2.8f};
    indicator.Add<SpriteRenderer>("props/road/missing_pickaxe", SortingLayer::PICKUPS, 1).bob = 0.1f;
    object.Add<Collider>("Pickups", Collider::Kind::TRIGGER, Vec2{2, 2}, MIDDLE);
    // Added last, because the component keeps references to both children.
    object.Add<ResourceNode>(rock, indicator);
}

void ResourceNode::OnCreated() {
    _health = _healthMax = Dice().Range(LEAST_HEALTH, MOST_HEALTH + 1);
    // Decided once, when the node is created.
    _missingIndicator.SetActive(!HasPickaxe());
}

void ResourceNode::OnContactBegin(Collider& other) {
    ResourceNodeController& controller = *ResourceNodeController::Instance();
    // Without a pickaxe the hero runs on through the trigger. The state check keeps a second node
    // from taking over while one is being mined.
    if (&other == Player::Instance()->BodyCollider() && HasPickaxe() && controller.IsState(CollectingState::NONE)) {
        GetObject().position.x += STEP_BACK;
        controller.StartCollecting(*this);
    }
}

void ResourceNode::TakeDamage(int amount, bool crit) {
    // Capped at what is left: a crit of 2 on 3 points takes 3, not 4. So no surplus ore is yielded
    // and health lands on exactly 0, which the check below needs.
    const int points = std::min(crit ? amount * 2 : amount, _health);
    Yield(points, crit && FeatureManager::Instance()->IsMiningBonusXpOnCritUnlocked() ? CRIT_XP_FACTOR : 1);
    _health -= points;
    // Raised after the subtraction, as subscribers read Health() from the node.
    onHealthChanged.Raise();
    FeedbackManager::Instance()->resourceNodeHitFeedbacks.PlayAt(GetObject().WorldPosition() + MIDDLE, &_rock);
    if (crit) {
        PlayEffect("items/ore_crit", GetObject().WorldPosition() + MIDDLE);
    }
    if (_health == 0) {
        Crumble();
    }
}

void ResourceNode::InstantDestroyed() {
    Yield(_health, 1);
    Crumble();
}

void ResourceNode::Yield(int points, int xpFactor) {
    PickaxeController& pickaxe = *PickaxeController::Instance();
    // The pickaxe is asked anew for every point, so one blow can yield different ores. Four points
    // of iron with the crit factor earn 4 * 2 * 10 = 80 experience.
    for (int point = 0; point < points; ++point) {
        const ItemSO* ore = pickaxe.GetItem();
        Inventory::Instance()->AddItem(ore, 1, true, true);
        pickaxe.IncXP(Experience(ore) * xpFactor);
    }
}

void ResourceNode::Crumble() {
    FeedbackManager::Instance()->resourceNodeDestroyFeedback.PlayAt(GetObject().WorldPosition() + MIDDLE);
    // Subscribers run while the object is still active; for a mined node this is where the
    // controller ends the mining.
    onNodeEmpty.Raise();
    GetObject().SetActive(false);
}

}  // namespace soulstride
