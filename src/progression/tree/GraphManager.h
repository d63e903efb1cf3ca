#pragma once

#include "engine/scene/Component.h"
#include "progression/tree/NodeContainer.h"
#include "progression/tree/NodeEffects.h"

namespace soulstride {

/// Holds the world tree's graph and the effects of its nodes. Features bind to the effects that they serve, most simply
/// with `Watch` in their `OnCreated`:
///
///   GraphManager::Instance()->Watch<NodeEffect_CoinsOnHit>(this, [this](const auto& effect, bool active) {
///       _coinsPerHit += active ? effect.coinsPerHit : -effect.coinsPerHit;
///   });
class GraphManager final : public Component, public Single<GraphManager> {
public:
    /// From a child of the start node down to a leaf.
    using Path = std::vector<NodeData>;

    /// Raised once, after the scene has started and before any effect is switched on; never if the graph is refused.
    Event<GraphManager&> onDataLoaded;

    /// A graph that doesn't parse, names an unknown effect or has a cycle is refused with a logged error.
    void Init(std::string_view json);
    bool IsLoaded() const { return _loaded; }
    bool HasFailed() const { return _failed; }

    /// One for each leaf, depth first.
    const std::vector<Path>& Paths() const { return _paths; }
    /// These give null if there is none.
    const NodeData* GetNode(std::string_view guid) const;
    BaseWorldTreeNodeEffect* GetEffect(std::string_view guid) const;
    /// In the order of the node list.
    std::vector<const NodeData*> GetChildren(std::string_view guid) const;

    /// In the order of the node list. They live as long as the scene.
    template <class T>
    std::vector<T*> GetEffects() const {
        std::vector<T*> effects;
        for (const NodeData& node : _nodeContainer.nodeData) {
            if (T* effect = dynamic_cast<T*>(node.effect.get())) {
                effects.push_back(effect);
            }
        }
        return effects;
    }

    /// From now on calls `handler(T& effect, bool active)` whenever an effect of that class is switched on or off,
    /// whether or not the graph is in yet.
    template <class T, class Handler>
    void Watch(Tracked* owner, Handler handler) {
        const auto bind = [this, owner, handler] {
            for (T* effect : GetEffects<T>()) {
                effect->onActivation.Subscribe(owner, [handler, effect] { handler(*effect, true); });
                effect->onDeactivation.Subscribe(owner, [handler, effect] { handler(*effect, false); });
            }
        };
        _loaded ? bind() : onDataLoaded.Subscribe(owner, bind);
    }

    /// The same for the unlocks of one feature, with `handler(bool unlocked)`.
    template <class Handler>
    void WatchFeature(Tracked* owner, Feature feature, Handler handler) {
        Watch<NodeEffect_UnlockFeature>(owner, [feature, handler](const NodeEffect_UnlockFeature& effect, bool active) {
            if (effect.feature == feature) {
                handler(active);
            }
        });
    }

private:
    std::vector<std::size_t> ChildIndices(std::string_view guid) const;
    /// False if it runs into a cycle.
    bool BuildPaths(std::string_view guid, Path& path);
    void Refuse(std::string_view reason);

    NodeContainer _nodeContainer;
    std::vector<Path> _paths;
    bool _loaded = false;
    bool _failed = false;
};

}  // namespace soulstride
