#pragma once

// What the nodes of the world tree do. An effect only holds its values and says when it is switched on or off; the
// feature that it serves listens (see `GraphManager::Watch`) and does the rest. Every `percentage` is a fraction.

#include <memory>
#include <string>
#include <string_view>

#include "combat/classes/ClassType.h"
#include "combat/enemies/EnemyType.h"
#include "economy/modifiers/IModifier.h"
#include "engine/scene/Event.h"
#include "progression/features/Feature.h"
#include "run/worlds/WorldName.h"

namespace soulstride {

class Record;

/// A node's heading, or the sentence that explains it.
enum class DescriptionType { SHORT, LONG };

class BaseWorldTreeNodeEffect : public IModifier {
public:
    /// A fresh effect of the class of that name, or null if there is no such effect.
    static std::unique_ptr<BaseWorldTreeNodeEffect> Create(std::string_view className);

    /// These two alternate: a bonus is never added twice, nor taken away before it was added.
    Event<> onActivation;
    Event<> onDeactivation;

    void OnActivation();
    void OnDeactivation();
    bool IsActive() const { return _active; }

    /// How data files name its class.
    virtual std::string_view ClassName() const = 0;
    virtual std::string GetDescription(DescriptionType type) const = 0;
    LargeNumber GetModifier(EquipmentStats /*stat*/) const override { return 0; }
    virtual void Members(Record& record) = 0;

private:
    bool _active = false;
};

/// Every hit on an enemy pays coins.
class NodeEffect_CoinsOnHit final : public BaseWorldTreeNodeEffect {
public:
    int coinsPerHit = 0;

    std::string_view ClassName() const override { return "NodeEffect_CoinsOnHit"; }
    std::string GetDescription(DescriptionType type) const override;
    void Members(Record& record) override;
};

/// More coins per second.
class NodeEffect_CpsFlat final : public BaseWorldTreeNodeEffect {
public:
    double value = 0;

    std::string_view ClassName() const override { return "NodeEffect_CpsFlat"; }
    std::string GetDescription(DescriptionType type) const override;
    LargeNumber GetModifier(EquipmentStats asked) const override;
    void Members(Record& record) override;
};

/// A share more coins per second.
class NodeEffect_CpsPercentage final : public BaseWorldTreeNodeEffect {
public:
    double percentage = 0;

    std::string_view ClassName() const override { return "NodeEffect_CpsPercentage"; }
    std::string GetDescription(DescriptionType type) const override;
    LargeNumber GetModifier(EquipmentStats asked) const override;
    void Members(Record& record) override;
};

/// Lets one more kind of enemy roam a world.
class NodeEffect_EnemySpawn final : public BaseWorldTreeNodeEffect {
public:
    EnemyType enemyType = EnemyType::ALL;
    WorldName worldName = WorldName::FOREST;
    float probabiltyWeight = 0;

    std::string_view ClassName() const override { return "NodeEffect_EnemySpawn"; }
    std::string GetDescription(DescriptionType type) const override;
    void Members(Record& record) override;
};

/// More experience for every kill.
class NodeEffect_ExpPerEnemyFlat final : public BaseWorldTreeNodeEffect {
public:
    int value = 0;

    std::string_view ClassName() const override { return "NodeEffect_ExpPerEnemyFlat"; }
    std::string GetDescription(DescriptionType type) const override;
    void Members(Record& record) override;
};

/// Kills while away pay a share more coins for each soul stone ever earned.
class NodeEffect_OfflineKillCoinBonusPerSoulStone final : public BaseWorldTreeNodeEffect {
public:
    float percentage = 0;

    std::string_view ClassName() const override { return "NodeEffect_OfflineKillCoinBonusPerSoulStone"; }
    std::string GetDescription(DescriptionType type) const override;
    void Members(Record& record) override;
};

/// Kills while away pay a share more souls for each soul stone ever earned.
class NodeEffect_OfflineSoulBonusPerSoulStone final : public BaseWorldTreeNodeEffect {
public:
    float percentage = 0;

    std::string_view ClassName() const override { return "NodeEffect_OfflineSoulBonusPerSoulStone"; }
    std::string GetDescription(DescriptionType type) const override;
    void Members(Record& record) override;
};

/// Adds to one of the hero's stats.
class NodeEffect_PlayerProperty final : public BaseWorldTreeNodeEffect {
public:
    EquipmentStats stat = EquipmentStats::CRIT_CHANCE_FLAT;
    double value = 0;

    std::string_view ClassName() const override { return "NodeEffect_PlayerProperty"; }
    std::string GetDescription(DescriptionType type) const override;
    LargeNumber GetModifier(EquipmentStats asked) const override;
    void Members(Record& record) override;
};

/// Power-ups turn up more often.
class NodeEffect_PowerUpSpawnChance final : public BaseWorldTreeNodeEffect {
public:
    float percentage = 0;

    std::string_view ClassName() const override { return "NodeEffect_PowerUpSpawnChance"; }
    std::string GetDescription(DescriptionType type) const override;
    void Members(Record& record) override;
};

/// A share more souls in play for each soul stone. No rule pays it out, so the tree doesn't sell it.
class NodeEffect_SoulMultiplierPerSoulStone final : public BaseWorldTreeNodeEffect {
public:
    double value = 0;

    std::string_view ClassName() const override { return "NodeEffect_SoulMultiplierPerSoulStone"; }
    std::string GetDescription(DescriptionType type) const override;
    void Members(Record& record) override;
};

/// More souls for every kill.
class NodeEffect_SoulsPerEnemyFlat final : public BaseWorldTreeNodeEffect {
public:
    double value = 0;

    std::string_view ClassName() const override { return "NodeEffect_SoulsPerEnemyFlat"; }
    std::string GetDescription(DescriptionType type) const override;
    void Members(Record& record) override;
};

/// Switches a feature on.
class NodeEffect_UnlockFeature final : public BaseWorldTreeNodeEffect {
public:
    Feature feature = Feature::NONE;

    bool IsUnlocked() const { return IsActive(); }

    std::string_view ClassName() const override { return "NodeEffect_UnlockFeature"; }
    std::string GetDescription(DescriptionType type) const override;
    void Members(Record& record) override;
};

/// Makes a class playable.
class NodeEffect_UnlockPlayerClass final : public BaseWorldTreeNodeEffect {
public:
    ClassType classType = ClassType::NONE;

    std::string_view ClassName() const override { return "NodeEffect_UnlockPlayerClass"; }
    std::string GetDescription(DescriptionType type) const override;
    void Members(Record& record) override;
};

/// Opens the way to a world.
class NodeEffect_UnlockWorld final : public BaseWorldTreeNodeEffect {
public:
    WorldName worldName = WorldName::FOREST;

    std::string_view ClassName() const override { return "NodeEffect_UnlockWorld"; }
    std::string GetDescription(DescriptionType type) const override;
    void Members(Record& record) override;
};

}  // namespace soulstride
