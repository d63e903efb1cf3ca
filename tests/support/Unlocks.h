#pragma once

#include "progression/tree/GraphManager.h"

namespace soulstride {

/// Switches a feature on as its node in the world tree would. The node isn't bought, so a restart forgets it.
inline void SwitchOn(Feature feature) {
    for (NodeEffect_UnlockFeature* effect : GraphManager::Instance()->GetEffects<NodeEffect_UnlockFeature>()) {
        if (effect->feature == feature) {
            effect->OnActivation();
        }
    }
}

}  // namespace soulstride
