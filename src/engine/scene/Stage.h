#pragma once

#include <array>
#include <map>
#include <unordered_map>

#include "engine/scene/Object.h"

namespace soulstride {

/// What a scene consists of, as steps that each add objects under its root. A load takes one step a frame.
using SceneRecipe = std::vector<Object::Template>;

/// A scene on its way in or out.
struct SceneOperation {
    /// 0 to 1.
    float progress = 0;
    bool isDone = false;
};

/// Holds the loaded scenes and takes their components through the life cycle that `Component.h` describes.
class Stage final {
public:
    Stage();
    ~Stage();

    void DefineScene(int index, SceneRecipe recipe);
    /// Adds a scene beside the loaded ones. It is done when its active components have started.
    std::shared_ptr<const SceneOperation> LoadScene(int index);
    std::shared_ptr<const SceneOperation> UnloadScene(int index);

    /// The parent of the scenes' roots. What is moved directly under it outlives every scene.
    Object& Root() { return _root; }
    std::size_t CountObjects();

    // The frame's steps, called by the engine.
    void BeginFrame();
    void Tick();
    void Animate();
    void LateTick();
    void EndFrame();
    Scheduler& Routines() { return _scheduler; }

private:
    friend class Component;
    friend class Object;
    friend const std::list<Component*>& ComponentsOfType(TypeKey type);

    struct Load {
        int index;
        std::shared_ptr<SceneOperation> operation;
        std::size_t nextStep = 0;
        std::vector<Handle<Component>> constructed{};
    };

    /// The components that take part in one frame step, in the order of creation.
    struct Roster {
        std::vector<Component*> members;
        std::vector<Component*> joining;
    };

    const std::list<Component*>& OfType(TypeKey type) { return _registry[type]; }
    void Admit(Component& component);
    void Dismiss(Component& component);
    void Bury(std::unique_ptr<Object> object) { _graveyard.push_back(std::move(object)); }
    void Construct(const std::function<void()>& build);
    void Create(const std::vector<Handle<Component>>& components);
    /// Enables or disables the component if its own switch or its object's has changed.
    void Synchronize(Component& component);
    void StartPending();
    void RunStep(std::size_t step, void (Component::*call)());
    bool ContinueLoad(Load& load);

    std::unordered_map<TypeKey, std::list<Component*>> _registry;
    std::map<int, SceneRecipe> _recipes;
    std::map<int, Handle<Object>> _scenes;
    std::list<Load> _loads;
    /// Where new components wait for `OnCreated` while a scene or template is being constructed; otherwise null.
    std::vector<Handle<Component>>* _constructing = nullptr;
    /// Above 0 while `OnCreated` calls run; `OnEnabled` waits for the last of them.
    int _creating = 0;
    std::vector<Handle<Component>> _awaitingEnable;
    std::vector<Handle<Component>> _awaitingStart;
    std::array<Roster, 3> _rosters;
    long _nextSerial = 0;
    Scheduler _scheduler;
    Object _root{"Stage"};
    std::vector<std::unique_ptr<Object>> _graveyard;
};

Stage& TheStage();

}  // namespace soulstride
