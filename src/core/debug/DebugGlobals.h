#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

/// The developers' switches and cheats. Only a development build has the keys and the menu that reach them; in any
/// other the switches stay neutral.
class DebugGlobals final : public Component, public Single<DebugGlobals> {
public:
    bool preventCombat = false;
    bool godMode = false;
    bool instaKillMode = false;
    bool preventOfflineRewards = false;
    float xpMultiplicator = 1;

    static void SaveGame();
    static void ClearPreferences();
    static void DeleteSaveFile();
    /// Loads the save file into the running game.
    static void Reload();
    static void UnlockSkillTree();
    static void GetSoulStonesToUnlockSkillTree();
    static void IncWorldLevel();
    static void CreateEquipment();
};

}  // namespace soulstride
