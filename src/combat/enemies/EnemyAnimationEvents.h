#pragma once

#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"

namespace soulstride {

// Each of these sits beside an enemy's animator, and acts on the events of its clips.

class Animator;
class Enemy;

class BeastAnimationEvents final : public Component {
public:
    explicit BeastAnimationEvents(Enemy& beast) : _beast(beast) {}

private:
    void OnCreated() override;
    void PlayIntroFeedback();

    Enemy& _beast;
    Effect _introFeedback{"combat/beast_intro"};
};

/// Sends up roots under the hero when the elemental stamps.
class LeafElementalAnimationEvents final : public Component {
private:
    void OnCreated() override;
    void PlayRootAnimation();

    Animator* _rootAnimator = nullptr;
};

/// Makes the shriek visible while it lasts.
class VargouilleAnimationEvents final : public Component {
private:
    void OnCreated() override;
    /// It may have died in mid-shriek.
    void OnEnabled() override { DeactivateShriek(); }
    void ActivateShriek();
    void DeactivateShriek();

    Object* _shriek = nullptr;
};

}  // namespace soulstride
