#include "combat/enemies/EnemyKinds.h"

#include "engine/graphics/Figure.h"
#include "engine/scene/Object.h"
#include "engine/scene/RandomSource.h"

namespace soulstride {

namespace {

/// World units ahead of the hero.
constexpr float BEAST_INTRO_DISTANCE = 14;
/// From the enemy's position, in world units.
constexpr Vec2 ROOTS_OFFSET{-3.2f, 0};
constexpr Vec2 SHRIEK_OFFSET{-8 / ART_UNITS_PER_WORLD_UNIT, 78 / ART_UNITS_PER_WORLD_UNIT};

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
        default:
            return object.Add<Enemy>(kind);
    }
}

void Beast::AddExtras(Object& figure) {
    Animator& animator = *figure.Get<Animator>();
    animator.OnEnter("Intro").Subscribe(this, [this] { _body->alpha = 1; });
    animator.OnEvent("PlayIntroFeedback").Subscribe(this, [this] {
        _introFeedback.PlayAt(GetObject().WorldPosition());
    });
    animator.OnEvent("UpdateInstantKillableFlag").Subscribe(this, [this] { UpdateInstantKillableFlag(); });
}

void Beast::OnEnabled() {
    Enemy::OnEnabled();
    _isLurking = true;
    _body->alpha = 0;
}

void Beast::Tick() {
    if (_isLurking && GetObject().WorldPosition().x < BEAST_INTRO_DISTANCE) {
        _isLurking = false;
        PlayIntroAnimation();
    }
}

void LeafElemental::PlayAttackAnimation() {
    PlayAttack(Dice().Chance(0.5f) ? "Punch" : "Stomp");
}

void LeafElemental::AddExtras(Object& figure) {
    Object& roots = figure.Parent()->AddChild("Roots");
    roots.position = ROOTS_OFFSET;
    Animator& rootAnimator = AddFigure(roots, "roots", SortingLayer::EFFECTS);
    figure.Get<Animator>()->OnEvent("PlayRootAnimation").Subscribe(this, [&rootAnimator] {
        rootAnimator.SetTrigger("Roots");
        PlayEffect("combat/roots", rootAnimator.GetObject());
    });
}

void Vargouille::AddExtras(Object& figure) {
    _shriek = &figure.AddChild("Shriek", false);
    _shriek->position = SHRIEK_OFFSET;
    AddFigure(*_shriek, "shriek", SortingLayer::EFFECTS);
    Animator& animator = *figure.Get<Animator>();
    animator.OnEvent("ActivateShriek").Subscribe(this, [this] { PlayEffect("combat/shriek", *_shriek); });
    animator.OnEvent("DeactivateShriek").Subscribe(this, [this] { _shriek->SetActive(false); });
}

void Vargouille::OnEnabled() {
    Enemy::OnEnabled();
    _shriek->SetActive(false);  // It may have died in mid-shriek.
}

}  // namespace soulstride
