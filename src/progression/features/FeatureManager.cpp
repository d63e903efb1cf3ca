/*
 * Indexes the graph's unlocking effects by feature once its data is loaded, then asks the indexed
 * effect at each query.
 */
#include "progression/features/FeatureManager.h"

#include "progression/tree/GraphManager.h"

namespace soulstride {

bool FeatureManager::IsUnlocked(Feature feature) const {
    const auto found = _effects.find(feature);
    // A feature without an effect in the graph has no entry and counts as locked.
    return found != _effects.end() && found->second->IsUnlocked();
}

void FeatureManager::OnCreated() {
    GraphManager::Instance()->onDataLoaded.Subscribe(this, &FeatureManager::OnGraphLoaded);
}

void FeatureManager::OnGraphLoaded(const GraphManager& graph) {
    for (const auto* effect : graph.GetEffects<NodeEffect_UnlockFeature>()) {
        _effects.try_emplace(effect->feature, effect);
    }
}

}  // namespace soulstride
