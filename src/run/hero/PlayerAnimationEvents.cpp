/*
 * Answers events raised by the hero's animations with sounds, effects and a short freeze. All
 * sounds share one audio source on a child object, so each call sets both clip and volume before
 * it plays. The component needs an Animator on its own object.
 */
#include "run/hero/PlayerAnimationEvents.h"

#include "core/audio/UnmuteOnStart.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/Effect.h"
#include "engine/graphics/Animator.h"
#include "engine/scene/Object.h"
#include "run/hero/HeroTuning.h"

namespace soulstride {
namespace {

constexpr float FOOTSTEP_VOLUME = 0.4f;
constexpr float LANDING_VOLUME = 0.2f;
constexpr float JUMPING_VOLUME = 0.3f;
constexpr RealSeconds HIT_FREEZE{0.15f};

}  // namespace

void PlayerAnimationEvents::OnCreated() {
    _audioSource = &GetObject().AddChild("FootstepAudioSource").Add<AudioSource>();
    _audioSource->mute = true;
    _audioSource->GetObject().Add<UnmuteOnStart>();
    Animator& animator = *GetObject().Get<Animator>();
    animator.OnEvent("PlayFootstep").Subscribe(this, &PlayerAnimationEvents::PlayFootstep);
    animator.OnEvent("PlayLanding").Subscribe(this, &PlayerAnimationEvents::PlayLanding);
    animator.OnEvent("PlayJumping").Subscribe(this, &PlayerAnimationEvents::PlayJumping);
    animator.OnEvent("HitFreeze").Subscribe(this, &PlayerAnimationEvents::HitFreeze);
}

void PlayerAnimationEvents::PlayFootstep() {
    const auto& footsteps = HeroTuning::Load().footsteps;
    Play(footsteps[_footstepIndex], FOOTSTEP_VOLUME);
    // Takes the clips in turn: with three of them the index runs 0, 1, 2 and back to 0. HeroTuning
    // requires at least one clip.
    _footstepIndex = (_footstepIndex + 1) % footsteps.size();
    PlayEffect("run/hero_step", GetObject().WorldPosition());
}

void PlayerAnimationEvents::PlayLanding() {
    Play(HeroTuning::Load().landing, LANDING_VOLUME);
    PlayEffect("run/hero_land", GetObject().WorldPosition());
}

void PlayerAnimationEvents::PlayJumping() {
    Play(HeroTuning::Load().jumping, JUMPING_VOLUME);
}

void PlayerAnimationEvents::HitFreeze() {
    Animator* animator = GetObject().Get<Animator>();
    // Only the animator's speed number drops to 0, while the body's velocity isn't touched.
    animator->SetNumber("AnimSpeed", 0);
    // The callback keeps a bare pointer, so the animator must still exist when the 0.15 seconds
    // are over.
    After(HIT_FREEZE, [animator] { animator->SetNumber("AnimSpeed", 1); });
}

void PlayerAnimationEvents::Play(const std::string& clip, float volume) {
    _audioSource->clip = clip;
    _audioSource->volume = volume;
    _audioSource->Play();
}

}  // namespace soulstride
