#pragma once

#include <memory>
#include <vector>

#include "items/equipment/Equipment.h"
#include "ui/kit/Kit.h"

/// What the cards, the list and the repair screen have in common.
namespace soulstride::EquipmentWidgets {

/// The worn pieces, the rarest first and otherwise in the order of the slots.
std::vector<std::shared_ptr<Equipment>> WornByRarity();

/// The piece's icon in a socket of its rarity's colour.
void AddSocket(Widget& parent, const Equipment& piece, float side);
void AddStars(Widget& parent, RarityStars rarity, float side);
/// Green, and red when the piece is about to break. It has no text yet.
Kit::LabeledBar AddDurabilityBar(Widget& parent, const Equipment& piece);
/// A line that fills the page of a hero who wears nothing.
Widget& AddNothingWornHint(Widget& parent);

std::string TypeName(EquipmentType type);
Sprite StatIcon(EquipmentStats stat);

}  // namespace soulstride::EquipmentWidgets
