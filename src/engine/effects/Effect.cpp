#include "engine/effects/Effect.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/data/Assets.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/RandomSource.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"

namespace soulstride {

using Action = EffectSequence::Action;

namespace {

constexpr std::size_t MOST_BURSTS = 64;

const ParticleStyle& ParticlesOf(const EffectSequence::Step& step) {
    return Assets().Load<ParticleStyle>("particles/" + step.name);
}

}  // namespace

void EffectSequence::Step::Members(Record& record) {
    record("do", action);
    record("target", target);
    record("delay", delay);
    record("duration", duration);
    record("from", from);
    record("to", to);
    record("ease", ease);
    record("curve", curve);
    record("amount", amount);
    record("name", name);
    record("track", track);
    if (action == Action::sound) {
        // A sound still on its way can't be told from a missing one yet; the desktop, which has all of them, tells.
        const std::string clip = "sounds/" + name;
        record.Require(!Sound().HasArrived(clip) || !Sound().Clip(clip).files.empty(), "no such sound");
    } else if (action == Action::particles) {
        record.Require(static_cast<bool>(ParticlesOf(*this).sprite), "no such particles");
    }
}

void EffectSequence::Members(Record& record) {
    record("realTime", realTime);
    record("loop", loop);
    record("steps", steps);
}

Effect::Effect(const std::string& name)
    : _sequence(name.empty() ? nullptr : &Assets().Load<EffectSequence>("effects/" + name)) {}

void Effect::Play(Object& target) {
    Start(&target, std::nullopt);
}

void Effect::PlayAt(Vec2 worldPosition, Object* target) {
    Start(target, worldPosition);
}

void Effect::Stop() {
    for (std::size_t i = 0; _playing && i < _progress.size(); ++i) {
        const EffectSequence::Step& step = _sequence->steps[i];
        if (_progress[i].begun && (step.action == Action::flicker || step.action == Action::shake)) {
            Apply(step, _progress[i], 1);
        }
    }
    _playing = false;
    ++_run;
}

void Effect::Skip() {
    if (_playing) {
        Advance(std::numeric_limits<float>::max());
    }
}

void Effect::Start(Object* target, std::optional<Vec2> place) {
    Stop();
    if (!_sequence) {
        onComplete.Raise();
        return;
    }
    _target = target;
    _hasTarget = target != nullptr;
    _place = place;
    _progress.assign(_sequence->steps.size(), {});
    _time = 0;
    _playing = true;
    if (!std::exchange(_listed, true)) {
        Effects()._playing.emplace_back(this);
    }
    Advance(0);
}

void Effect::Advance(float seconds) {
    if (_hasTarget && !_target) {
        Stop();
        return;
    }
    _time += seconds;
    const int run = _run;  // Activating an object can stop this effect, or start it over.
    for (std::size_t i = 0; i < _progress.size() && run == _run; ++i) {
        AdvanceStep(_sequence->steps[i], _progress[i]);
    }
    if (run != _run || !std::ranges::all_of(_progress, &Progress::finished)) {
        return;
    }
    if (_sequence->loop) {
        _progress.assign(_progress.size(), {});
        _time = 0;
    } else {
        _playing = false;
        onComplete.Raise();
    }
}

void Effect::AdvanceStep(const EffectSequence::Step& step, Progress& progress) {
    if (progress.finished || _time < step.delay) {
        return;
    }
    if (!std::exchange(progress.begun, true)) {
        Begin(step, progress);
    }
    const float elapsed = _time - step.delay;
    progress.finished = elapsed >= progress.duration;
    Apply(step, progress, progress.finished ? 1 : elapsed / progress.duration);
}

void Effect::Begin(const EffectSequence::Step& step, Progress& progress) {
    Object* object = step.target.empty() || !_target ? _target.Get() : _target->Descendant(step.target);
    progress.object = object;
    progress.duration = step.duration;
    if (step.action == Action::sound) {
        PlaySound(step.name, step.track, step.amount);
    } else if (step.action == Action::particles) {
        Burst(step, object);
    } else if (step.action == Action::impulse && Camera::Main()) {
        Camera::Main()->Impulse(step.to);
    } else if (step.action == Action::reveal && object && object->Get<Text>()) {
        progress.duration = static_cast<float>(object->Get<Text>()->LetterCount()) / step.amount;
    } else if (object) {
        const Vec2 present = step.action == Action::move ? object->position : object->scale;
        progress.start = step.action == Action::fade ? Vec2{object->alpha} : step.from.value_or(present);
    }
}

void Effect::Burst(const EffectSequence::Step& step, Object* object) const {
    EffectRunner& runner = Effects();
    if (!TheDevice().display || runner._worldBursts.size() + runner._screenBursts.size() >= MOST_BURSTS) {
        return;
    }
    ParticleCloud cloud(ParticlesOf(step));
    if (const Widget* widget = object && !_place ? object->Get<Widget>() : nullptr) {
        cloud.Emit(cloud.Style().burst, step.to);
        const Vec2 scale = Vec2{1, -1} * (ART_UNITS_PER_WORLD_UNIT * Canvas::ScaleFactor());
        runner._screenBursts.push_back({std::move(cloud), Transform::From(widget->ScreenRect().Center(), 0, scale)});
    } else {
        cloud.Emit(cloud.Style().burst, _place.value_or(object ? object->WorldPosition() : Vec2{}) + step.to);
        runner._worldBursts.push_back(std::move(cloud));
    }
}

void Effect::Apply(const EffectSequence::Step& step, const Progress& progress, float t) {
    Object* object = progress.object;
    if (!object) {
        return;
    }
    const auto toward = [&](Vec2 goal) {
        return t >= 1 ? goal : progress.start + (goal - progress.start) * Eased(step.ease, t);
    };
    switch (step.action) {
        case Action::scale:
            object->scale = step.curve.keys.empty() ? toward(step.to) : Vec2{step.curve.Evaluate(t)};
            break;
        case Action::move:
            object->position = toward(step.to);
            break;
        case Action::rotate:
            object->rotation = step.curve.Evaluate(t);
            break;
        case Action::fade:
            object->alpha = step.curve.Evaluate(t, toward(Vec2{step.amount}).x);
            break;
        case Action::flicker:
            object->flash = step.amount * (1 - t);
            break;
        case Action::shake:
            object->jolt = Transform::From({}, DecorDice().Range(0.0f, 360.0f)).x * (step.amount * (1 - t));
            break;
        case Action::reveal:
            if (Text* text = object->Get<Text>()) {
                text->visibleLetters = t >= 1 ? -1 : static_cast<int>(t * progress.duration * step.amount);
            }
            break;
        case Action::activate:
        case Action::deactivate:
            object->SetActive(step.action == Action::activate);
            break;
        default:
            break;
    }
}

void PlayEffect(const std::string& name, Object& target) {
    Effects()._unowned.emplace_back(name).Play(target);
}

void PlayEffect(const std::string& name, Vec2 worldPosition) {
    Effects()._unowned.emplace_back(name).PlayAt(worldPosition);
}

void EffectRunner::Step(float gameSeconds, float realSeconds) {
    for (std::size_t i = 0, count = _playing.size(); i < count; ++i) {
        if (Effect* effect = _playing[i]; effect && effect->_playing) {
            effect->Advance(effect->_sequence->realTime ? realSeconds : gameSeconds);
        }
    }
    std::erase_if(_playing,
                  [](const Handle<Effect>& effect) { return !effect || !(effect->_listed = effect->_playing); });
    std::erase_if(_unowned, [](const Effect& effect) { return !effect.IsPlaying(); });
    AdvanceBursts(gameSeconds, realSeconds);
}

void EffectRunner::AdvanceBursts(float gameSeconds, float realSeconds) {
    for (ParticleCloud& cloud : _worldBursts) {
        cloud.Advance(gameSeconds);
    }
    for (ScreenBurst& burst : _screenBursts) {
        burst.cloud.Advance(realSeconds);
    }
    std::erase_if(_worldBursts, std::mem_fn(&ParticleCloud::IsEmpty));
    std::erase_if(_screenBursts, [](const ScreenBurst& burst) { return burst.cloud.IsEmpty(); });
}

void EffectRunner::DrawWorldBursts(Painter& painter, const Transform& worldToScreen) {
    for (ParticleCloud& cloud : _worldBursts) {
        cloud.Draw(painter, worldToScreen, 1);
    }
}

void EffectRunner::DrawScreenBursts(Painter& painter) {
    for (ScreenBurst& burst : _screenBursts) {
        burst.cloud.Draw(painter, burst.toScreen, 1);
    }
}

}  // namespace soulstride
