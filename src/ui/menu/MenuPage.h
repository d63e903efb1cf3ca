#pragma once

namespace soulstride {

/// The pages of the tab menu. The first seven have a tab; the others are sub-menus.
enum class MenuPage {
    HERO,
    EQUIPMENT,
    INVENTORY,
    WORLD_TREE,
    QUESTS,
    WORLDS,
    SETTINGS,
    REPAIR,
    TOOLS,
    BUFFS,
    ASCENSION,
    ENEMIES,
    STATISTICS,
    PATCH_NOTES,
    CRAFTING,
    ALCHEMY,
    COMPANIONS,
    ENERGY,
    SKILLS,
};

}  // namespace soulstride
