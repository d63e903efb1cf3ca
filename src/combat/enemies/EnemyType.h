#pragma once

namespace soulstride {

/// The values are stored in the save file. `ALL` stands for any kind, in quests and filters.
enum class EnemyType {
    ALL,
    GHOUL,
    BAT,
    COBRA,
    FLYTRAP,
    BOAR,
    FUNGAL,
    MIMIC,
    LEAF_ELEMENTAL,
    CRAB,
    FISHFOLK_BRUTE,
    NAGA,
    HERMIT_CRAB,
    BEAST,
    GORILLA,
    GIANT_MUSHROOM,
    GRIFFIN,
    MINOTAUR,
    OWLBEAR,
    QUASIT,
    VARGOUILLE,
    HARPY,
    DEMON,
    MIMIC_COAST,
    MIMIC_CAVERN,
};

}  // namespace soulstride
