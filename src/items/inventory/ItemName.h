#pragma once

namespace soulstride {

/// The kinds of item. `None` means "no item" and is never stored; `Any` is for quests and has no definition.
enum class ItemName {
    None,
    Stone,
    CopperOre,
    IronOre,
    GoldOre,
    Pickaxe,
    Hammer,
    CopperIngot,
    IronIngot,
    GoldIngot,
    ScrapMetal,
    PoisonFang,
    Seaweed,
    FishOil,
    Meat,
    Mushroom,
    ForestOrb,
    Bone,
    Claws,
    DemonHorn,
    Cauldron,
    Any,
};

}  // namespace soulstride
