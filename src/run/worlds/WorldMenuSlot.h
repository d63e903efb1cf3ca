#pragma once

#include "engine/scene/Component.h"
#include "run/worlds/WorldName.h"

namespace soulstride {

class Button;
class HardmodeUI;
class Text;
class Widget;

/// One world's line in the world menu. It fills the row on its object.
class WorldMenuSlot final : public Component {
public:
    explicit WorldMenuSlot(WorldName worldName) : _worldName(worldName) {}

    void UpdateUI();

private:
    void OnCreated() override;
    void AddFacts(Widget& column);
    void AddTravel(Widget& column);
    void Travel();

    WorldName _worldName;
    Text* _maxLevelUI = nullptr;
    Text* _maxEnemyLevelUI = nullptr;
    Text* _equipmentModifierUI = nullptr;
    Widget* _currentWorldIndicatorUI = nullptr;
    Button* _selectWorldButton = nullptr;
    /// Null in a world without hard mode.
    HardmodeUI* _hardmodeUI = nullptr;
};

}  // namespace soulstride
