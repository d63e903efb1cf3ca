#include "engine/graphics/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Assets.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Log.h"

namespace soulstride {

void AnimationSet::Track::Members(Record& record) {
    record("x", x);
    record("y", y);
    record("rotation", rotation);
    record("scaleX", scaleX);
    record("scaleY", scaleY);
    record("alpha", alpha);
}

void AnimationSet::Marker::Members(Record& record) {
    record("time", time);
    record("name", name);
}

void AnimationSet::State::Members(Record& record) {
    record("duration", duration);
    record("blend", blend);
    record("loop", loop);
    record("next", next);
    record("speedParameter", speedParameter);
    record("tracks", tracks);
    record("events", events);
    record.Require(duration > 0, "the duration must be above 0");
    record.Require(std::ranges::is_sorted(events, {}, &Marker::time), "the events are out of order");
}

void AnimationSet::Condition::Members(Record& record) {
    record("parameter", parameter);
    record("is", is);
    record("above", above);
    record("below", below);
}

void AnimationSet::Transition::Members(Record& record) {
    record("from", from);
    record("to", to);
    record("trigger", trigger);
    record("when", when);
}

void AnimationSet::Members(Record& record) {
    record("initial", initial);
    record("states", states);
    record("transitions", transitions);
    const auto requireState = [&](const std::string& name) {
        record.Require(states.contains(name), "no state " + name);
    };
    requireState(initial);
    for (const auto& [name, state] : states) {
        requireState(state.next.empty() ? name : state.next);
    }
    for (const Transition& transition : transitions) {
        requireState(transition.to);
        std::ranges::for_each(transition.from, requireState);
    }
}

Animator::Animator(const std::string& name) : _set(Assets().Load<AnimationSet>("animations/" + name)) {}

void Animator::Play(const std::string& state) {
    if (state != _stateName || !_current.state || !_current.state->loop) {
        Enter(state);
    }
}

float Animator::Blend() const {
    return _previous.state && _sinceEntry < _current.state->blend ? _sinceEntry / _current.state->blend : 1;
}

void Animator::OnEnabled() {
    // Another component of the object may have picked a state already, as it was enabled.
    if (!_current.state) {
        Enter(_set.initial);
    }
}

void Animator::OnDisabled() {
    _triggers.clear();
    _current = _previous = {};
    _left[std::exchange(_stateName, {})].Raise();
}

void Animator::Animate() {
    const auto taken =
        std::ranges::find_if(_set.transitions, [this](const auto& candidate) { return Fits(candidate); });
    _triggers.clear();
    if (taken != _set.transitions.end()) {
        Enter(taken->to);
    }
    if (_current.state) {
        const float seconds = realTime ? Time().RealDelta() : Time().Delta();
        _sinceEntry += seconds;
        Advance(seconds * Parameter(_current.state->speedParameter, 1));
    }
}

void Animator::Enter(std::string state) {
    const auto found = _set.states.find(state);
    if (found == _set.states.end()) {
        Log::Error("Missing animation state: " + state);
        return;
    }
    _previous = std::exchange(_current, {&found->second, 0});
    _sinceEntry = 0;
    _nextMarker = 0;
    _left[std::exchange(_stateName, state)].Raise();
    _entered[state].Raise();
}

void Animator::Advance(float seconds) {
    const AnimationSet::State* state = _current.state;
    _current.time += seconds;
    // A handler may enter another state, or switch the object off.
    while (_current.state == state && _nextMarker < state->events.size() &&
           state->events[_nextMarker].time <= _current.time) {
        _events[state->events[_nextMarker++].name].Raise();
    }
    if (_current.state != state || _current.time < state->duration) {
        return;
    }
    if (state->loop) {
        _current.time = std::fmod(_current.time, state->duration);
        _nextMarker = 0;
    } else if (state->next.empty()) {
        _current.time = state->duration;
    } else {
        Enter(state->next);
    }
}

bool Animator::Fits(const AnimationSet::Transition& transition) const {
    if (transition.trigger.empty() ? transition.to == _stateName : !_triggers.contains(transition.trigger)) {
        return false;
    }
    if (!transition.from.empty() && std::ranges::find(transition.from, _stateName) == transition.from.end()) {
        return false;
    }
    return std::ranges::all_of(transition.when, [this](const AnimationSet::Condition& condition) {
        const float value = Parameter(condition.parameter, 0);
        return (!condition.is || *condition.is == (value != 0)) && (!condition.above || value > *condition.above) &&
               (!condition.below || value < *condition.below);
    });
}

float Animator::Parameter(const std::string& name, float fallback) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? fallback : found->second;
}

}  // namespace soulstride
