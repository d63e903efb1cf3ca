#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

/// A rock by the road. It stops a hero who has a pickaxe, and yields one ore for each of its points.
class ResourceNode final : public Component {
public:
    /// Makes `object` a node, with its picture and its collider.
    static void Build(Object& object);

    ResourceNode(Object& rock, Object& missingIndicator) : _rock(rock), _missingIndicator(missingIndicator) {}

    Event<> onNodeEmpty;
    Event<> onHealthChanged;

    int Health() const { return _health; }
    int HealthMax() const { return _healthMax; }

    /// A crit counts double.
    void TakeDamage(int amount, bool crit);
    /// Yields all that is left.
    void InstantDestroyed();

private:
    void OnCreated() override;
    void OnContactBegin(Collider& other) override;
    static void Yield(int points, int xpFactor);
    void Crumble();

    Object& _rock;
    Object& _missingIndicator;
    int _health = 0;
    int _healthMax = 0;
};

}  // namespace soulstride
