/*
 * Chooses the class for an enemy's kind and gives the special kinds their own attacks, extras and
 * entrance. The overrides plug into the base class, which calls AddExtras once for a new body and
 * OnEnabled at each activation.
 */
#include "combat/enemies/EnemyKinds.h"

#include "combat/enemies/EnemyAnimationEvents.h"
#include "engine/graphics/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/RandomSource.h"

namespace soulstride {

namespace {

/// World units ahead of the hero.
constexpr float BEAST_INTRO_DISTANCE = 14;

}  // namespace

Enemy& AddEnemy(Object& object, const EnemyTemplate& kind) {
    switch (kind.enemyType) {
        case EnemyType::BEAST:
            return object.Add<Beast>(kind);
        case EnemyType::GORILLA:
            return object.Add<Gorilla>(kind);
        case EnemyType::LEAF_ELEMENTAL:
            return object.Add<LeafElemental>(kind);
        case EnemyType::VARGOUILLE:
            return object.Add<Vargouille>(kind);
        // A kind without special behaviour needs no case here; the base class runs it from its
        // template.
        default:
            return object.Add<Enemy>(kind);
    }
}

void Beast::AddExtras(Object& figure) {
    figure.Add<BeastAnimationEvents>(*this);
    // The body is shown when the intro clip begins, not when it is triggered, so no frame of the
    // earlier pose appears.
    figure.Get<Animator>()->OnEnter("Intro").Subscribe(this, [this] { _body->alpha = 1; });
}

void Beast::OnEnabled() {
    // The base resets health and subscriptions first. Hiding is repeated here because a pooled
    // beast was left visible by its last intro.
    Enemy::OnEnabled();
    _isLurking = true;
    _body->alpha = 0;
}

void Beast::Tick() {
    if (_isLurking && GetObject().WorldPosition().x < BEAST_INTRO_DISTANCE) {
        // Cleared at once, so the intro is triggered once per activation.
        _isLurking = false;
        PlayIntroAnimation();
    }
}

void LeafElemental::PlayAttackAnimation() {
    PlayAttack(Dice().Chance(0.5f) ? "Punch" : "Stomp");
}

void LeafElemental::AddExtras(Object& figure) {
    figure.Add<LeafElementalAnimationEvents>();
}

void Vargouille::AddExtras(Object& figure) {
    figure.Add<VargouilleAnimationEvents>();
}

}  // namespace soulstride
