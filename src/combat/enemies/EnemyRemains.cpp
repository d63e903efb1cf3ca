/*
 * Puts a short-lived copy of an enemy's figure where the enemy stood and plays its death there,
 * independent of the enemy itself.
 */
#include "combat/enemies/EnemyRemains.h"

#include "combat/enemies/Enemy.h"
#include "engine/effects/Effect.h"
#include "engine/graphics/Figure.h"
#include "engine/scene/Object.h"

namespace soulstride {

namespace {

constexpr float LIFETIME = 0.6f;

}  // namespace

void EnemyRemains::Leave(const Enemy& enemy) {
    const Object& body = enemy.GetObject();
    Object& remains = body.Parent()->Spawn("Remains", [&](Object& object) {
        // The copy shares the body's parent, so the same local position puts it in the same place.
        object.position = body.position;
        AddFigure(object, enemy.Template().figure, SortingLayer::ENEMIES);
        object.Add<EnemyRemains>();
    });
    remains.Get<Animator>()->SetTrigger("Death");
    PlayEffect("combat/enemy_death", remains);
}

void EnemyRemains::OnEnabled() {
    After(Seconds{LIFETIME}, [this] { GetObject().Destroy(); });
}

// If its surroundings are switched off before the lifetime is over, the copy goes at once instead
// of reappearing later.
void EnemyRemains::OnDisabled() {
    GetObject().Destroy();
}

}  // namespace soulstride
