#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/graphics/Curve.h"
#include "engine/scene/Component.h"

namespace soulstride {

/// A file of `assets/data/animations/`: a figure's states and the ways between them. See `docs/art.md`.
struct AnimationSet {
    struct Track {
        Curve x, y, rotation, scaleX, scaleY, alpha;
        void Members(Record& record);
    };

    struct Marker {
        float time = 0;
        std::string name;
        void Members(Record& record);
    };

    struct State {
        float duration = 1;
        float blend = 0.06f;
        bool loop = false;
        std::string next;
        std::string speedParameter;
        std::map<std::string, Track> tracks;
        std::vector<Marker> events;
        void Members(Record& record);
    };

    struct Condition {
        std::string parameter;
        std::optional<bool> is;
        std::optional<float> above;
        std::optional<float> below;
        void Members(Record& record);
    };

    struct Transition {
        std::vector<std::string> from;
        std::string to;
        std::string trigger;
        std::vector<Condition> when;
        void Members(Record& record);
    };

    std::string initial;
    std::map<std::string, State> states;
    std::vector<Transition> transitions;

    void Members(Record& record);
};

/// An animation state machine. It keeps time and raises its events with or without a display; a `Figure` on the same
/// object turns its state into a pose. Being enabled starts it over in its initial state.
class Animator final : public Component {
public:
    /// A state and the seconds spent in it.
    struct Playhead {
        const AnimationSet::State* state = nullptr;
        float time = 0;
    };

    /// `name` is a file of `assets/data/animations/`.
    explicit Animator(const std::string& name);

    /// Keeps going while game time stands still, as in a menu.
    bool realTime = false;

    /// A trigger lasts until the next animation step, whether or not a transition takes it.
    void SetTrigger(const std::string& name) { _triggers.insert(name); }
    void ResetTrigger(const std::string& name) { _triggers.erase(name); }
    void SetBool(const std::string& name, bool value) { SetNumber(name, value ? 1.0f : 0.0f); }
    void SetNumber(const std::string& name, float value) { _parameters[name] = value; }
    /// Enters a state at once. A looping state that already plays goes on; any other starts over.
    void Play(const std::string& state);

    const std::string& StateName() const { return _stateName; }
    bool IsState(std::string_view state) const { return _stateName == state; }

    /// Raised as the playhead passes an event of that name.
    Event<>& OnEvent(const std::string& name) { return _events[name]; }
    /// For state behaviours: raised as the state of that name is entered or left.
    Event<>& OnEnter(const std::string& state) { return _entered[state]; }
    Event<>& OnExit(const std::string& state) { return _left[state]; }

    Playhead Current() const { return _current; }
    Playhead Previous() const { return _previous; }
    /// 0 to 1: how far the pose has gone over from the previous state to the current one.
    float Blend() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Animate() override;
    void Enter(std::string state);
    void Advance(float seconds);
    bool Fits(const AnimationSet::Transition& transition) const;
    float Parameter(const std::string& name, float fallback) const;

    const AnimationSet& _set;
    std::string _stateName;
    Playhead _current;
    Playhead _previous;
    float _sinceEntry = 0;
    std::size_t _nextMarker = 0;
    std::set<std::string> _triggers;
    std::map<std::string, float> _parameters;
    std::map<std::string, Event<>> _events;
    std::map<std::string, Event<>> _entered;
    std::map<std::string, Event<>> _left;
};

}  // namespace soulstride
