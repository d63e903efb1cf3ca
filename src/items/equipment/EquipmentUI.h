#pragma once

#include <deque>
#include <memory>

#include "engine/scene/Component.h"

namespace soulstride {

class Equipment;

/// The dialog that offers a new piece beside the worn one.
class EquipmentUI final : public Component, public Single<EquipmentUI> {
public:
    Event<const Equipment*> onEquipmentDiscarded;

    /// Opens the dialog for a piece.
    void UpdateUI(std::shared_ptr<Equipment> newEquipment);
    bool IsOpen() const { return _newEquipment != nullptr; }

private:
    std::shared_ptr<Equipment> _newEquipment;
};

}  // namespace soulstride
