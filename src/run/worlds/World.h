#pragma once

#include <string>
#include <vector>

#include "core/numbers/LargeNumber.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Handle.h"
#include "run/worlds/WorldName.h"

namespace soulstride {

class Object;
struct WorldEnemyTableSO;
struct WorldSegmentSO;

/// One world: what its file in `assets/data/worlds/` says, and how far the player has come in it.
struct World {
    struct SceneryLayer {
        Sprite sprite;
        /// Its share of the run speed, and the share of the camera's rise that it follows.
        float speed = 1;
        float distance = 0;

        void Members(Record& record);
    };

    LargeNumber level = 1;
    bool isLocked = true;
    /// Active only while the world is the current one.
    Handle<Object> background;

    WorldSegmentSO* worldSegmentSO = nullptr;
    /// These two may be null.
    WorldSegmentSO* firstLevelSegment = nullptr;
    WorldEnemyTableSO* worldEnemyTableSO = nullptr;
    /// Clips, such as "music/forest".
    std::string worldMusic;
    std::string combatMusic;
    /// The factor on the stats of equipment that is found here.
    float bonusFactor = 1;

    Sprite icon;
    Sprite sky;
    /// From the farthest to the nearest.
    std::vector<SceneryLayer> scenery;
    /// A particle style.
    std::string ambience;

    /// The world's name in its files: "forest" for `worlds/forest.json` and the sheet `terrain/forest`.
    static std::string FileName(WorldName name);
    static const World& Load(WorldName name);
    void Members(Record& record);
};

}  // namespace soulstride
