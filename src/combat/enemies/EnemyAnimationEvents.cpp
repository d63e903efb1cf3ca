/*
 * Connects named events in the animation clips to effects and props. Each component subscribes
 * once in OnCreated to the animator on its own object; from then on the clips decide when
 * something is shown. The roots and the shriek are separate figures, spawned here and kept for
 * reuse.
 */
#include "combat/enemies/EnemyAnimationEvents.h"

#include "combat/enemies/Enemy.h"
#include "engine/graphics/Figure.h"
#include "engine/scene/Object.h"

namespace soulstride {

namespace {

/// From the enemy's position, in world units.
constexpr Vec2 ROOTS_OFFSET{-3.2f, 0};
constexpr Vec2 SHRIEK_OFFSET{-8 / ART_UNITS_PER_WORLD_UNIT, 78 / ART_UNITS_PER_WORLD_UNIT};

// The position is relative to the parent and is set while the prop is being spawned, along with
// its figure.
Object& AddProp(Object& parent, const std::string& figure, Vec2 position) {
    return parent.Spawn(figure, [&](Object& prop) {
        prop.position = position;
        AddFigure(prop, figure, SortingLayer::EFFECTS);
    });
}

}  // namespace

void BeastAnimationEvents::OnCreated() {
    Animator& animator = *GetObject().Get<Animator>();
    animator.OnEvent("PlayIntroFeedback").Subscribe(this, &BeastAnimationEvents::PlayIntroFeedback);
    // Goes straight to the enemy, so the clip can have the instant-kill mark worked out again at a
    // moment of its choosing.
    animator.OnEvent("UpdateInstantKillableFlag").Subscribe(&_beast, &Enemy::UpdateInstantKillableFlag);
}

void BeastAnimationEvents::PlayIntroFeedback() {
    _introFeedback.PlayAt(GetObject().WorldPosition());
}

void LeafElementalAnimationEvents::OnCreated() {
    // Beside the figure rather than under it, or the roots would flash with every hit.
    _rootAnimator = AddProp(*GetObject().Parent(), "roots", ROOTS_OFFSET).Get<Animator>();
    GetObject()
        .Get<Animator>()
        ->OnEvent("PlayRootAnimation")
        .Subscribe(this, &LeafElementalAnimationEvents::PlayRootAnimation);
}

void LeafElementalAnimationEvents::PlayRootAnimation() {
    // The trigger moves the prop's own animator, not the elemental's, which is already playing the
    // clip that raised this event.
    _rootAnimator->SetTrigger("Roots");
    PlayEffect("combat/roots", _rootAnimator->GetObject());
}

void VargouilleAnimationEvents::OnCreated() {
    // Has to exist before OnEnabled, which hides it through this pointer.
    _shriek = &AddProp(GetObject(), "shriek", SHRIEK_OFFSET);
    Animator& animator = *GetObject().Get<Animator>();
    animator.OnEvent("ActivateShriek").Subscribe(this, &VargouilleAnimationEvents::ActivateShriek);
    animator.OnEvent("DeactivateShriek").Subscribe(this, &VargouilleAnimationEvents::DeactivateShriek);
}

void VargouilleAnimationEvents::ActivateShriek() {
    PlayEffect("combat/shriek", *_shriek);
}

// Serves both the clip's closing event and each new activation, so a shriek cut short doesn't stay
// visible on a reused enemy.
void VargouilleAnimationEvents::DeactivateShriek() {
    _shriek->SetActive(false);
}

}  // namespace soulstride
