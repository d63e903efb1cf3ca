#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

/// Tells when the hero's body enters and leaves the collider on its object.
class TriggerZone final : public Component {
public:
    Event<> onTriggerEnter;
    Event<> onTriggerExit;

private:
    void OnContactBegin(Collider& other) override;
    void OnContactEnd(Collider& other) override;
};

/// Passes on the events of the same names from the animator on its object.
class AnimationEvents final : public Component {
public:
    Event<> OnAnimationStarted;
    Event<> OnAnimationEnded;

    void OnAnimationStart() { OnAnimationStarted.Raise(); }
    void OnAnimationEnd() { OnAnimationEnded.Raise(); }

private:
    void OnCreated() override;
};

/// Shows all of its children or none, by a fresh draw each time it is enabled.
class RandomSpawn final : public Component {
public:
    explicit RandomSpawn(float spawnChance) : _spawnChance(spawnChance) {}

private:
    void OnEnabled() override;

    float _spawnChance;
};

}  // namespace soulstride
