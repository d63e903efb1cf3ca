/*
 * Small components that pass on contacts with the hero and animation events, or show their
 * children by chance.
 */
#include "run/traps/Relays.h"

#include "engine/graphics/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/RandomSource.h"
#include "run/hero/Player.h"

namespace soulstride {

void TriggerZone::OnContactBegin(Collider& other) {
    if (&other == Player::Instance()->BodyCollider()) {
        onTriggerEnter.Raise();
    }
}

void TriggerZone::OnContactEnd(Collider& other) {
    // A contact can end when the hero no longer exists, so the instance is checked here.
    if (const Player* hero = Player::Instance(); hero && &other == hero->BodyCollider()) {
        onTriggerExit.Raise();
    }
}

void AnimationEvents::OnCreated() {
    // The animator must already be on the object when this component is created.
    Animator& animator = *GetObject().Get<Animator>();
    animator.OnEvent("OnAnimationStart").Subscribe(this, &AnimationEvents::OnAnimationStart);
    animator.OnEvent("OnAnimationEnd").Subscribe(this, &AnimationEvents::OnAnimationEnd);
}

void RandomSpawn::OnEnabled() {
    // One roll serves all children, so they appear or stay hidden together.
    const bool shown = Dice().Chance(_spawnChance);
    for (Object* child : GetObject().Children()) {
        child->SetActive(shown);
    }
}

}  // namespace soulstride
