/*
 * Takes components through creation, enabling, starting, frame steps and removal. Admit registers
 * a component and passes it to Create, or to the batch under construction; Create calls OnCreated
 * on a whole batch before Synchronize enables any of it. Enabling queues a component for OnStarted
 * and adds it to the rosters of the steps it wants. Buried objects stay in the graveyard until
 * EndFrame has taken dead components out of the rosters, whose pointers are raw.
 */
#include "engine/scene/Stage.h"

#include <algorithm>

namespace soulstride {

Stage::Stage() = default;

Stage::~Stage() {
    _scheduler.Clear();  // Before the components that the routines' locals refer to.
}

void Stage::DefineScene(int index, SceneRecipe recipe) {
    _recipes[index] = std::move(recipe);
}

std::shared_ptr<const SceneOperation> Stage::LoadScene(int index) {
    _scenes[index] = &_root.AddChild("Scene " + std::to_string(index));
    // The scene's root exists at once, but its content comes from BeginFrame, which advances the
    // front load of the queue by one step a frame.
    return _loads.emplace_back(Load{index, std::make_shared<SceneOperation>()}).operation;
}

std::shared_ptr<const SceneOperation> Stage::UnloadScene(int index) {
    if (Object* scene = _scenes[index]) {
        scene->Destroy();
    }
    return std::make_shared<SceneOperation>(SceneOperation{1, true});
}

std::size_t Stage::CountObjects() {
    std::vector<Object*> objects;
    _root.CollectTree(objects);
    return objects.size();
}

bool Stage::ContinueLoad(Load& load) {
    const SceneRecipe& recipe = _recipes[load.index];
    Object* scene = _scenes[load.index];
    // A recipe of three steps reports 0.25, 0.5 and 0.75; the call after the last step creates and
    // starts the components and reports 1. If the scene's root is gone by then, the remaining
    // steps are skipped and the load still ends as done.
    if (scene && load.nextStep < recipe.size()) {
        _constructing = &load.constructed;
        recipe[load.nextStep++](*scene);
        _constructing = nullptr;
        load.operation->progress = static_cast<float>(load.nextStep) / static_cast<float>(recipe.size() + 1);
        return false;
    }
    Create(load.constructed);
    StartPending();
    *load.operation = {1, true};
    return true;
}

void Stage::BeginFrame() {
    _scheduler.BeginFrame();
    if (!_loads.empty() && ContinueLoad(_loads.front())) {
        _loads.pop_front();
    }
}

void Stage::Tick() {
    RunStep(0, &Component::Tick);
}

void Stage::Animate() {
    RunStep(1, &Component::Animate);
}

void Stage::LateTick() {
    RunStep(2, &Component::LateTick);
}

void Stage::EndFrame() {
    StartPending();
    if (_graveyard.empty()) {
        return;
    }
    const auto isGone = [](const Component* component) { return !component->IsAlive(); };
    for (Roster& roster : _rosters) {
        std::erase_if(roster.members, isGone);
        std::erase_if(roster.joining, isGone);
    }
    _graveyard.clear();
}

void Stage::RunStep(std::size_t step, void (Component::*call)()) {
    StartPending();
    auto& [members, joining] = _rosters[step];
    if (!joining.empty()) {
        // Merging keeps the order of creation even if an old component is enabled late: members 2,
        // 5, 9 and joining 7, 3 give 2, 3, 5, 7, 9.
        std::ranges::sort(joining, {}, &Component::_serial);
        const auto middle = members.insert(members.end(), joining.begin(), joining.end());
        std::ranges::inplace_merge(members, middle, {}, &Component::_serial);
        joining.clear();
    }
    // A component enabled during this loop goes into `joining`, which leaves the iteration valid;
    // its first call comes when this step next runs.
    for (Component* component : members) {
        if (component->_running && component->_started) {
            (component->*call)();
        }
    }
    // Disabled components leave the roster here, not in Synchronize. One that is enabled again
    // before this point is still marked as listed and so isn't added twice.
    std::erase_if(members, [step](Component* component) {
        Component::FrameStep& state = component->_steps[step];
        state.listed = state.wanted && component->_running;
        return !state.listed;
    });
}

void Stage::StartPending() {
    // OnStarted may enable further components, so the queue is taken out whole and the loop
    // repeats until none are left.
    while (!_awaitingStart.empty()) {
        for (const Handle<Component>& component : std::exchange(_awaitingStart, {})) {
            // Disabling and enabling a component before its start queues it twice; the exchange
            // lets only the first entry start it.
            if (component && component->_running && !std::exchange(component->_started, true)) {
                component->OnStarted();
            }
        }
    }
}

void Stage::Admit(Component& component) {
    auto& ofType = _registry[component._type];
    // The list iterator stays valid while other components come and go, so Dismiss can erase this
    // entry without a search.
    component._registration = ofType.insert(ofType.end(), &component);
    component._serial = _nextSerial++;
    if (!component._object->IsAlive()) {
        Dismiss(component);
    } else if (_constructing) {
        _constructing->emplace_back(&component);
    } else {
        Create({&component});
    }
}

void Stage::Dismiss(Component& component) {
    if (component._created) {
        component.OnDestroyed();
    }
    _registry[component._type].erase(component._registration);
    component.Expire();
}

void Stage::Construct(const std::function<void()>& build) {
    // A nested construction joins the outer batch, so its components wait until the outermost
    // build is complete.
    if (_constructing) {
        build();
        return;
    }
    std::vector<Handle<Component>> constructed;
    _constructing = &constructed;
    build();
    _constructing = nullptr;
    Create(constructed);
}

void Stage::Create(const std::vector<Handle<Component>>& components) {
    ++_creating;
    for (const Handle<Component>& component : components) {
        // An OnCreated call may destroy a later component of the batch, so each handle is tested
        // when its turn comes.
        if (component) {
            _awaitingEnable.push_back(component);
            component->_created = true;
            component->OnCreated();
        }
    }
    // OnCreated may add components and thereby enter this method again. Only the outermost call
    // goes on to enable what has gathered.
    if (--_creating > 0) {
        return;
    }
    for (const Handle<Component>& component : std::exchange(_awaitingEnable, {})) {
        if (component) {
            Synchronize(*component);
        }
    }
}

void Stage::Synchronize(Component& component) {
    const bool shouldRun = component._created && component._enabled && component._object->IsActive();
    if (shouldRun == component._running) {
        return;
    }
    if (!shouldRun) {
        component._running = false;
        component.OnDisabled();
        return;
    }
    if (_creating > 0) {
        _awaitingEnable.emplace_back(&component);
        return;
    }
    component._running = true;
    if (!component._started) {
        _awaitingStart.emplace_back(&component);
    }
    for (std::size_t step = 0; step < _rosters.size(); ++step) {
        if (Component::FrameStep& state = component._steps[step]; state.wanted && !std::exchange(state.listed, true)) {
            _rosters[step].joining.push_back(&component);
        }
    }
    component.OnEnabled();
}

}  // namespace soulstride
