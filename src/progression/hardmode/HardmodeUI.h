#pragma once

#include "engine/scene/Component.h"
#include "run/worlds/WorldName.h"

namespace soulstride {

class Button;
class Text;
class Widget;

/// Hard mode's block in a world's slot of the world menu. Add it to the object of an empty widget, at least 280 wide,
/// which it fills as a column about 160 high. The slot decides whether it shows.
class HardmodeUI final : public Component {
public:
    void InitStartButton(WorldName worldName);
    void UpdateUI(WorldName worldName);

private:
    void OnCreated() override;
    void Start();

    WorldName _worldName = WorldName::FOREST;
    Button* _hardmodeButton = nullptr;
    Text* _hardmodeTitleUI = nullptr;
    Text* _hardmodeSoulBonus = nullptr;
    Text* _costAmount = nullptr;
};

}  // namespace soulstride
