#pragma once

#include "ui/kit/Kit.h"

namespace soulstride {

enum class EquipmentMenuType { LIST, CARDS };

/// The equipment tab: the worn pieces as cards or as a list, and the buttons that lead from one view to the other and
/// to the repair screen.
class EquipmentOverviewController final : public Component {
public:
    void OpenMenu(EquipmentMenuType type);
    void OpenListMenu() { OpenMenu(EquipmentMenuType::LIST); }
    void OpenCardsMenu() { OpenMenu(EquipmentMenuType::CARDS); }
    void OpenLastMenu() { OpenMenu(_lastMenu); }

private:
    void OnCreated() override;
    void OnEnabled() override;

    EquipmentMenuType _lastMenu = EquipmentMenuType::CARDS;
    Widget* _equipmentListMenu = nullptr;
    Widget* _equipmentCardsMenu = nullptr;
    Button* _listButton = nullptr;
    Button* _cardsButton = nullptr;
    Button* _repairButton = nullptr;
};

}  // namespace soulstride
