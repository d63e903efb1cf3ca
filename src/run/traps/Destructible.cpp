/*
 * Handles crates that a stomp breaks, and the spawner that decides whether one appears. The
 * spawner rolls anew each time it is enabled and destroys its crate when disabled. A broken crate
 * is only hidden and made untouchable, so that a segment reset can bring it back.
 */
#include "run/traps/Destructible.h"

#include "engine/data/Assets.h"
#include "engine/effects/Effect.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/RandomSource.h"
#include "items/drops/DropsSO.h"
#include "items/inventory/ItemSO.h"
#include "items/loot/LootController.h"
#include "progression/features/FeatureManager.h"
#include "run/hero/Player.h"
#include "run/segments/Layers.h"
#include "ui/notices/FloatingTextManager.h"

namespace soulstride {
namespace {

constexpr float CRATE_CHANCE = 0.2f;
/// Wider than the picture, since a stomp on a moving world is hard to aim.
constexpr Vec2 CRATE_REACH{2.4f, 1.6f};

void ShowItem(const ItemSO& item, Vec2 crate) {
    constexpr Vec2 CLEAR_OF_THE_HERO{3.5f, 2};
    FloatingTextManager::Instance()->LootItemTextSpawner().Spawn(item.LocalizedName(), crate + CLEAR_OF_THE_HERO,
                                                                 {0, 1}, 1, item.icon);
}

}  // namespace

void Destructible::OnCreated() {
    GetObject().Add<SpriteRenderer>(_kind == Kind::GOLD ? "props/road/gold_crate" : "props/road/crate",
                                    SortingLayer::PICKUPS);
    // The box is centred at half its height, so it stands on the crate's position: x from -1.2 to
    // 1.2, y from 0 to 1.6.
    GetObject().Add<Collider>(Layer::PICKUPS, Collider::Kind::TRIGGER, CRATE_REACH, Vec2{0, CRATE_REACH.y / 2});
}

DropsSO* Destructible::Drops() const {
    return &Assets().Load<DropsSO>(_kind == Kind::GOLD ? "drops/gold_crate" : "drops/crate");
}

void Destructible::OnContactBegin(Collider& other) {
    const Player* hero = Player::Instance();
    if (&other == hero->BodyCollider() && hero->IsStomping()) {
        // The loot may be missing or hold no item. The crate breaks all the same, just without the
        // floating text.
        if (const auto loot = LootController::Instance()->GetLoot(*this); loot && loot->lootItem) {
            ShowItem(*loot->lootItem, GetObject().WorldPosition());
        }
        PlayEffect("run/crate_break", GetObject().WorldPosition());
        OnTrigger.Raise();
        SetWhole(false);
    }
}

// Picture and collider switch together, so a broken crate can't be stomped a second time before it
// is reset.
void Destructible::SetWhole(bool whole) {
    GetObject().Get<SpriteRenderer>()->SetEnabled(whole);
    GetObject().Get<Collider>()->SetEnabled(whole);
}

void DestructibleSpawner::OnEnabled() {
    const auto* features = FeatureManager::Instance();
    // Two conditions must hold: the 20% roll, and crates being unlocked.
    if (!Dice().Chance(CRATE_CHANCE) || !features->IsDestructibleObjectsUnlocked()) {
        return;
    }
    const float critChance = Player::Instance()->CritChance().ToFloat();
    // The hero's critical chance doubles as the chance of gold, and is rolled only once gold
    // crates are unlocked. At a critical chance of 0.25, a spawner gives gold in 0.2 * 0.25 = 5%
    // of cases and wood in 15%.
    const auto kind = features->IsGoldCratesUnlocked() && Dice().Chance(critChance) ? Destructible::Kind::GOLD
                                                                                    : Destructible::Kind::WOOD;
    _spawnedObject = &GetObject().Spawn("Crate", [kind](Object& crate) { crate.Add<Destructible>(kind); });
}

void DestructibleSpawner::OnDisabled() {
    if (_spawnedObject) {
        _spawnedObject->Destroy();
    }
}

}  // namespace soulstride
