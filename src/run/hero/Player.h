#pragma once

#include <map>
#include <memory>
#include <optional>

#include "core/numbers/LargeNumber.h"
#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"

namespace soulstride {

class Animator;
class Body;
class Enemy;
class Equipment;
class HealthSystem;
enum class EquipmentType;

/// The hero: a body that stands still in x while the world scrolls past. Its contacts decide what each thing that the
/// scroll carries in does to the run. It takes damage, wears its equipment down, dies, and saves its health and its
/// gear.
///
/// Its object carries the `Body`, the body's `Collider` and the `HealthSystem`; the figure is a child.
class Player final : public Component, public Single<Player> {
public:
    struct EquipmentSaveData;
    struct EquipmentStatsSaveData;
    struct SaveData;

    Event<> onKilledEnemy;
    Event<> onDeath;
    /// A slot changed: the old piece and the new one; either may be null.
    Event<const Equipment*, const Equipment*> onNewEquipment;

    /// The worn pieces. An empty slot has no entry.
    std::map<EquipmentType, std::shared_ptr<Equipment>> equipments;
    bool preventAttackOnHurt = false;

    /// From the killing blow until the hero arrives in the Death Realm.
    bool IsDead() const { return _isDead; }
    bool IsGrounded() const { return _isGrounded; }
    bool IsStomping() const;
    bool IsAtObstacle() const { return _obstacleCollisionCount > 0; }
    bool IsOnDeepestLevel() const { return _deepestLevelContacts > 0; }
    bool IsInCameraTriggerZone() const { return _cameraZoneContacts > 0; }
    /// -1 while the body falls, 1 while it rises, otherwise 0.
    int MoveDir() const { return _moveDir; }

    LargeNumber Damage() const;
    LargeNumber CritDamage() const;
    LargeNumber StompDamage() const;
    LargeNumber CritChance() const;

    Body& GetBody() const;
    Collider* BodyCollider() const;
    Animator& GetAnimator() const;
    HealthSystem* GetHealthSystem() const;
    float GetHealthRatio() const;
    void SetHealth(float ratio);

    /// An enemy's strike.
    void TakeDamage(LargeNumber amount, bool blocked);
    /// A trap's: a fraction of the maximum hit points.
    void TakeDamage(float percent);

    void SetEquipment(std::shared_ptr<Equipment> newEquipment, bool updateStatistics);
    void DeleteEquipment(const Equipment& equipmentToDelete);
    /// Null if that slot is empty.
    std::shared_ptr<Equipment> GetEquipmentOnSameSlot(const Equipment& reference) const;
    /// Wears one random piece. A negative `decrease` stands for the number of worn pieces.
    void DecreaseRandomEquipmentDurability(int decrease);
    /// Wears every piece by a fraction of its maximum durability.
    void DecreaseAllEquipmentDurability(float percentage);

    void PlayAttackAnimation();
    void PlayPickaxeAnimation();
    void PlayJumpAnimation();
    void PlayHurtAnimation();

    /// Brings the hero up from a lower path, before a fresh road is laid over it.
    void LiftOntoRoad();

private:
    void OnCreated() override;
    void OnStarted() override;
    void Tick() override;
    void OnContactBegin(Collider& other) override;
    void OnContactEnd(Collider& other) override;
    bool CanMeetEnemy() const;
    void MeetEnemy(Enemy& enemy);
    void OnMoveSpeedChanged(int speed);
    void OnWorldChanged();
    void ForceRunAnimation();

    void FollowMaxHealth();
    Routine HoldSavedHealthUntilTreeIsSettled();
    void ShowDamage(LargeNumber amount, bool blocked);
    void ShowHealing(LargeNumber oldHP);
    void Die();
    Routine TravelToDeathRealm();

    void ReplaceSlot(EquipmentType slot, std::shared_ptr<Equipment> piece);
    void Wear(std::shared_ptr<Equipment> piece, int points);
    void GainAffinity(double secondsAway);

    SaveData OnSave();
    void OnLoad(std::optional<SaveData> data);
    void OnDataProcessed();
    /// Rerolls the flat soul stats.
    static SaveData OnMigrate_2_3(SaveData old);

    std::shared_ptr<const SaveData> _saveData;
    /// The loaded health, while the world tree may still give back bonuses that it needs room from.
    std::optional<LargeNumber> _savedHealth;
    Animator* _animator = nullptr;
    bool _isDead = false;
    bool _isGrounded = false;
    int _moveDir = 0;
    int _obstacleCollisionCount = 0;
    int _deepestLevelContacts = 0;
    int _cameraZoneContacts = 0;
    Effect _attackFeedbacks{"run/hero_attack"};
    Effect _hitFeedbacks{"run/hero_hit"};
    Effect _jumpFeedbacks{"run/hero_jump"};
    Effect _pickaxeFeedbacks{"run/hero_pickaxe"};
};

}  // namespace soulstride
