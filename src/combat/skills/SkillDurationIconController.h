#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace soulstride {

class ProgressBar;
class Text;
class Widget;

/// Shows how long each timed skill effect still runs, in the widget on its object.
class SkillDurationIconController final : public Component, public Single<SkillDurationIconController> {
public:
    enum class IconType { HealOnHit, MaxBlockChance, Dodge, IncHeal, IncCritChance, Counter };

    /// For that many seconds of game time.
    void Show(float duration, IconType iconType);

private:
    struct Icon {
        Widget* container = nullptr;
        ProgressBar* fill = nullptr;
        RoutineHandle countdown;
    };

    void OnCreated() override;
    Routine CountDown(float duration, IconType iconType);
    Icon& IconOf(IconType iconType) { return _icons[static_cast<std::size_t>(iconType)]; }

    std::array<Icon, 6> _icons;
    Text* _critChance = nullptr;
};

}  // namespace soulstride
