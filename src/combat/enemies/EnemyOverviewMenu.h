#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "run/worlds/WorldName.h"

namespace soulstride {

class Text;
class Widget;

/// The menu page that lists every kind of enemy, world by world.
class EnemyOverviewMenu final : public Component {
public:
    void UpdateUI();

private:
    struct Section {
        WorldName world;
        Text* titleUI;
        Text* maxEnemyLevelUI;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void AddSection(Widget& list, WorldName world);

    std::vector<Section> _sections;
};

}  // namespace soulstride
