#pragma once

#include "engine/scene/Component.h"
#include "run/segments/IResettable.h"

namespace soulstride {

struct DropsSO;

/// A crate. A stomp breaks it for its loot; any other touch leaves it whole.
class Destructible final : public Component, public IResettable {
public:
    enum class Kind { WOOD, GOLD };

    explicit Destructible(Kind kind) : _kind(kind) {}

    Event<> OnTrigger;

    DropsSO* Drops() const;
    void OnLevelSegmentReset() override { SetWhole(true); }

private:
    void OnCreated() override;
    void OnContactBegin(Collider& other) override;
    void SetWhole(bool whole);

    Kind _kind;
};

/// A place in a segment where a crate sometimes stands, once crates are unlocked.
class DestructibleSpawner final : public Component {
private:
    void OnEnabled() override;
    void OnDisabled() override;

    Handle<Object> _spawnedObject;
};

}  // namespace soulstride
