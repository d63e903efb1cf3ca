#pragma once

#include <list>
#include <optional>
#include <string>

#include "engine/audio/Mixer.h"
#include "engine/graphics/Particles.h"

namespace soulstride {

/// A file of `assets/data/effects/`: steps that run side by side, each after its own delay.
///
///   {"realTime": true, "steps": [
///       {"do": "activate"},
///       {"do": "fade", "duration": 0.2, "curve": [[0, 0], [1, 1]]},
///       {"do": "move", "duration": 0.2, "from": [0, -40], "to": [0, 0], "ease": "back"},
///       {"do": "sound", "name": "menu_open", "track": "UI"}]}
struct EffectSequence {
    /// Spelled as in the data files.
    enum class Action {
        /// To the factor that `curve` gives over 0 to 1; or, per axis, `from` (else the present scale) `to`.
        scale,
        /// The position goes `from` (else from where it is) `to`.
        move,
        /// The rotation follows `curve`.
        rotate,
        /// The alpha follows `curve`; without one it goes from where it is to `amount`.
        fade,
        /// Lights up white by `amount`, and dies down.
        flicker,
        /// Trembles by up to `amount` (world units or canvas pixels), and dies down.
        shake,
        /// Knocks the camera by `to`, in world units.
        impulse,
        /// Plays the sound `name` on `track`, at the volume `amount`.
        sound,
        /// A burst of the particle style `name`, at the effect's place plus `to` (world units).
        particles,
        /// Uncovers a text, `amount` letters a second.
        reveal,
        activate,
        deactivate,
    };

    struct Step {
        Action action = Action::activate;
        /// An object below the effect's target, by name; otherwise the target itself.
        std::string target;
        float delay = 0;
        float duration = 0;
        std::optional<Vec2> from;
        Vec2 to{};
        Ease ease = Ease::smooth;
        Curve curve;
        float amount = 1;
        std::string name;
        SoundTrack track = SoundTrack::Sfx;

        void Members(Record& record);
    };

    /// Goes on while game time stands still, as everything in a menu must.
    bool realTime = false;
    bool loop = false;
    std::vector<Step> steps;

    void Members(Record& record);
};

/// Plays a sequence on an object. Keep it as a member of the component that plays it; it runs whether or not anything
/// is active, and stops when it or its target is destroyed. One made without a name does nothing and completes at once.
class Effect final : public Tracked {
public:
    Effect() = default;
    /// `name` is a file of `assets/data/effects/`.
    explicit Effect(const std::string& name);
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    /// Starts over if it plays already. Steps without a delay have their first say inside this call.
    void Play(Object& target);
    /// With no target, or with its particles somewhere else in the world than the target is.
    void PlayAt(Vec2 worldPosition, Object* target = nullptr);
    void Play() { PlayAt({}); }
    /// Leaves everything where it is, but for flickers and shakes; `onComplete` is not raised.
    void Stop();
    /// Jumps to the end, and completes.
    void Skip();
    bool IsPlaying() const { return _playing; }

    Event<> onComplete;

private:
    friend class EffectRunner;

    struct Progress {
        Handle<Object> object;
        Vec2 start{};
        float duration = 0;
        bool begun = false;
        bool finished = false;
    };

    void Start(Object* target, std::optional<Vec2> place);
    void Advance(float seconds);
    void AdvanceStep(const EffectSequence::Step& step, Progress& progress);
    void Begin(const EffectSequence::Step& step, Progress& progress);
    void Burst(const EffectSequence::Step& step, Object* object) const;
    static void Apply(const EffectSequence::Step& step, const Progress& progress, float t);

    const EffectSequence* _sequence = nullptr;
    Handle<Object> _target;
    std::optional<Vec2> _place;
    std::vector<Progress> _progress;
    float _time = 0;
    int _run = 0;
    bool _hasTarget = false;
    bool _playing = false;
    bool _listed = false;
};

/// Plays a sequence once, with no one to keep it.
void PlayEffect(const std::string& name, Object& target);
void PlayEffect(const std::string& name, Vec2 worldPosition);

/// Advances the effects that play, and keeps and draws the particle bursts that they leave behind.
class EffectRunner final {
public:
    void Step(float gameSeconds, float realSeconds);
    void DrawWorldBursts(Painter& painter, const Transform& worldToScreen);
    void DrawScreenBursts(Painter& painter);

private:
    friend class Effect;
    friend void PlayEffect(const std::string& name, Object& target);
    friend void PlayEffect(const std::string& name, Vec2 worldPosition);

    struct ScreenBurst {
        ParticleCloud cloud;
        Transform toScreen;
    };

    void AdvanceBursts(float gameSeconds, float realSeconds);

    std::vector<Handle<Effect>> _playing;
    std::list<Effect> _unowned;
    std::vector<ParticleCloud> _worldBursts;
    std::vector<ScreenBurst> _screenBursts;
};

EffectRunner& Effects();

}  // namespace soulstride
