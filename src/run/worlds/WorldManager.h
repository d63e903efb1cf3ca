#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "run/worlds/World.h"

namespace soulstride {

class ObjectPool;

/// Holds the four worlds, and sets up their scenery and their pooled segments.
class WorldManager final : public Component, public Single<WorldManager> {
public:
    explicit WorldManager(ObjectPool& pool);

    /// Null, after a warning, for a world that has no record.
    World* GetWorld(WorldName worldName);
    std::map<WorldName, World>& GetWorlds() { return _worlds; }

    /// In English, whatever the language.
    static std::string GetQualifiedWorldName(WorldName worldName);
    static std::string GetLocalizedWorldName(WorldName worldName);

private:
    void OnCreated() override;

    ObjectPool& _objectPool;
    std::map<WorldName, World> _worlds;
};

}  // namespace soulstride
