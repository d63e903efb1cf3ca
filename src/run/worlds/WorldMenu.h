#pragma once

#include <map>

#include "run/worlds/WorldName.h"
#include "ui/menu/AbstractScrollMenu.h"

namespace soulstride {

class Widget;
class WorldMenuSlot;

/// The menu's page that lists the worlds the hero may travel to.
class WorldMenu final : public AbstractScrollMenu {
public:
    void UpdateUI() override;

private:
    void OnCreated() override;

    std::map<WorldName, WorldMenuSlot*> _slots;
    Widget* _moreToUnlock = nullptr;
};

}  // namespace soulstride
