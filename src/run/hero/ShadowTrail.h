#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace soulstride {

class TemplatePool;

/// Leaves fading afterimages behind the hero. The settings switch its object on and off.
class ShadowTrail final : public Component, public Single<ShadowTrail> {
private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    Routine SpawnLoop();
    Routine Fade(Object* afterimage);

    TemplatePool* _pool = nullptr;
    std::vector<Handle<Object>> _spawnedClones;
};

}  // namespace soulstride
