#pragma once

#include "engine/graphics/Curve.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"

namespace soulstride {

/// A file of `assets/data/particles/`. Lengths are world units; a `Vec2` called a range is [least, most].
struct ParticleStyle {
    Sprite sprite;
    /// Made at once when it starts.
    int burst = 0;
    /// Made every second while it plays.
    float rate = 0;
    /// Width and height of the box in which they appear.
    Vec2 area{};
    Vec2 lifetimeRange{0.5f, 0.5f};
    Vec2 speedRange{};
    /// Degrees: 0 is right, 90 is up.
    Vec2 angleRange{0, 360};
    Vec2 sizeRange{0.3f, 0.3f};
    /// Degrees a second.
    Vec2 spinRange{};
    Vec2 gravity{};
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    Curve sizeOverLife;
    Gradient colorOverLife;
    bool additive = false;
    /// Points the sprite along its flight.
    bool aligned = false;

    void Members(Record& record);
};

/// The living particles of one style. They exist only for the eye, so nothing moves them without a display.
class ParticleCloud final {
public:
    explicit ParticleCloud(const ParticleStyle& style) : _style(&style) {}

    /// A factor on every particle's speed.
    float speedModifier = 1;
    /// Seconds of flight that the streak behind each particle shows, and its colour from head to tail.
    float trailLifetime = 0;
    Gradient trailColor;

    const ParticleStyle& Style() const { return *_style; }
    void Emit(int count, Vec2 origin);
    void Advance(float seconds);
    void Draw(Painter& painter, const Transform& toScreen, float alpha) const;
    bool IsEmpty() const { return _particles.empty(); }
    void Clear() { _particles.clear(); }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size, rotation, spin, age, lifetime;
    };

    void DrawTrails(Painter& painter, const Transform& toScreen, float alpha) const;

    const ParticleStyle* _style;
    std::vector<Particle> _particles;
};

/// A lasting source of particles in the world; they move with its object. For one burst, an `Effect` is simpler.
class ParticleEmitter final : public Drawable {
public:
    /// `style` is a file of `assets/data/particles/`. One that plays by itself starts with its air already filled.
    explicit ParticleEmitter(const std::string& style, bool playsByItself = false,
                             SortingLayer sortingLayer = SortingLayer::EFFECTS);

    ParticleCloud cloud;

    void Play();
    /// Makes no more; those in the air live on.
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    void Draw(Painter& painter, const Appearance& appearance) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Animate() override;
    void Advance(float seconds);

    bool _playsByItself;
    bool _playing = false;
    float _due = 0;
    float _warmUp = 0;
};

}  // namespace soulstride
