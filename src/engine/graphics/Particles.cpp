#include "engine/graphics/Particles.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/data/Assets.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Clock.h"
#include "engine/scene/RandomSource.h"

namespace soulstride {

namespace {

constexpr std::size_t MOST_PARTICLES = 400;
constexpr float WARM_UP_STEP = 0.1f;
/// A streak's length is its flight over the trail's lifetime times this, so that short lifetimes can be seen.
constexpr float TRAIL_STRETCH = 6;

float Within(Vec2 range) {
    return DecorDice().Range(range.x, range.y);
}

}  // namespace

void ParticleStyle::Members(Record& record) {
    record("sprite", sprite);
    record("burst", burst);
    record("rate", rate);
    record("area", area);
    record("lifetimeRange", lifetimeRange);
    record("speedRange", speedRange);
    record("angleRange", angleRange);
    record("sizeRange", sizeRange);
    record("spinRange", spinRange);
    record("gravity", gravity);
    record("drag", drag);
    record("sizeOverLife", sizeOverLife);
    record("colorOverLife", colorOverLife);
    record("additive", additive);
    record("aligned", aligned);
    record.Require(lifetimeRange.x > 0, "the lifetime must be above 0");
}

void ParticleCloud::Emit(int count, Vec2 origin) {
    for (; count > 0 && _particles.size() < MOST_PARTICLES; --count) {
        const Vec2 place = origin + _style->area * Vec2{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})};
        const Vec2 velocity = Transform::From({}, Within(_style->angleRange)).x * Within(_style->speedRange);
        const float spin = Within(_style->spinRange);
        const float rotation = spin == 0 ? 0 : Within({0, 360});
        _particles.push_back(
            {place, velocity, Within(_style->sizeRange), rotation, spin, 0, Within(_style->lifetimeRange)});
    }
}

void ParticleCloud::Advance(float seconds) {
    const float kept = std::exp(-_style->drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = (particle.velocity + _style->gravity * seconds) * kept;
        particle.position += particle.velocity * (speedModifier * seconds);
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleCloud::Draw(Painter& painter, const Transform& toScreen, float alpha) const {
    if (!_style->sprite) {
        return;
    }
    DrawTrails(painter, toScreen, alpha);
    const SpriteInfo& sprite = *_style->sprite.Info();
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float scale = particle.size * _style->sizeOverLife.Evaluate(life, 1) / sprite.size.x;
        const float heading = std::atan2(particle.velocity.y, particle.velocity.x) * 180 / std::numbers::pi_v<float>;
        const Transform place =
            Transform::From(particle.position, _style->aligned ? heading : particle.rotation, {scale, -scale});
        painter.Draw(sprite, toScreen * place, _style->colorOverLife.Evaluate(life).Faded(alpha),
                     _style->additive ? Ink::ADDITIVE : Ink::NORMAL);
    }
}

void ParticleCloud::DrawTrails(Painter& painter, const Transform& toScreen, float alpha) const {
    const Color head = trailColor.Evaluate(0);
    if (trailLifetime <= 0 || head.a <= 0) {
        return;
    }
    for (const Particle& particle : _particles) {
        const float shown = alpha * _style->colorOverLife.Evaluate(particle.age / particle.lifetime).a;
        const Vec2 tail = particle.position - particle.velocity * (speedModifier * trailLifetime * TRAIL_STRETCH);
        painter.DrawLine(toScreen, particle.position, tail, particle.size / 4, head.Faded(shown),
                         trailColor.Evaluate(1).Faded(shown));
    }
}

ParticleEmitter::ParticleEmitter(const std::string& style, bool playsByItself, SortingLayer sortingLayer)
    : Drawable(sortingLayer),
      cloud(Assets().Load<ParticleStyle>("particles/" + style)),
      _playsByItself(playsByItself) {}

void ParticleEmitter::Play() {
    _playing = true;
    cloud.Emit(cloud.Style().burst, {});
}

void ParticleEmitter::OnEnabled() {
    Drawable::OnEnabled();
    if (_playsByItself) {
        Play();
        _warmUp = cloud.Style().rate > 0 ? cloud.Style().lifetimeRange.y : 0;
    }
}

void ParticleEmitter::OnDisabled() {
    Drawable::OnDisabled();
    cloud.Clear();
}

void ParticleEmitter::Animate() {
    if (!TheDevice().display) {
        return;
    }
    for (; _warmUp > 0; _warmUp -= WARM_UP_STEP) {
        Advance(WARM_UP_STEP);
    }
    Advance(Time().Delta());
}

void ParticleEmitter::Draw(Painter& painter, const Appearance& appearance) {
    cloud.Draw(painter, appearance.toScreen, appearance.alpha);
}

void ParticleEmitter::Advance(float seconds) {
    _due += _playing ? cloud.Style().rate * seconds : 0;
    const int count = static_cast<int>(_due);
    _due -= static_cast<float>(count);
    cloud.Emit(count, {});
    cloud.Advance(seconds);
}

}  // namespace soulstride
