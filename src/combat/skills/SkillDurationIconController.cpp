/*
 * Shows one icon with a draining bar for each running skill effect. Show starts a countdown
 * coroutine that reveals the icon, updates it each frame and hides it at the end. It only displays
 * time and neither starts nor ends the effect itself.
 */
#include "combat/skills/SkillDurationIconController.h"

#include "core/helpers/Extensions.h"
#include "economy/properties/CritChanceProperty.h"
#include "engine/scene/Clock.h"
#include "ui/kit/Kit.h"

namespace soulstride {

void SkillDurationIconController::Show(float duration, IconType iconType) {
    // Without this, a countdown still running for the same icon would keep writing to the bar and
    // hide the icon too early.
    IconOf(iconType).countdown.Stop();
    IconOf(iconType).countdown = StartRoutine(CountDown(duration, iconType));
}

void SkillDurationIconController::OnCreated() {
    // Must keep the order of IconType, since IconOf uses the enumerator as index. Each name also
    // serves as the widget's name and the sprite's file name.
    constexpr const char* SPRITES[] = {"heal_on_hit",       "max_block_chance",      "dodge",
                                       "increased_healing", "increased_crit_chance", "counter"};
    for (std::size_t i = 0; i < _icons.size(); ++i) {
        Widget& container = GetObject().Get<Widget>()->Add(SPRITES[i]).Size(68, 84);
        Kit::DiscIcon(container, std::string("icons/classes/") + SPRITES[i], 68).ParentWidget()->Place(At::TOP);
        _icons[i] = {&container, Kit::Bar(container, "Remaining", Kit::Fill::SOUL).bar};
        _icons[i].fill->Fill({}, At::BOTTOM).Height(18);
        container.SetVisible(false);
    }
    _critChance = &Kit::Label(*IconOf(IconType::IncCritChance).container, Theme::ON_BAR);
    _critChance->Place(At::BOTTOM, {0, -16});
}

Routine SkillDurationIconController::CountDown(float duration, IconType iconType) {
    const Icon& icon = IconOf(iconType);
    icon.container->SetVisible(true);
    // After 2 of 5 seconds the bar stands at 0.6. A duration of 0 skips the loop, so there is no
    // division by it and the icon is hidden again at once.
    for (float t = 0; t < duration; t += Time().Delta()) {
        icon.fill->SetValue(1 - t / duration);
        if (iconType == IconType::IncCritChance) {
            // Read every frame, because the chance can rise with each attack while the effect
            // runs; 0.35 shows as 35%.
            const LargeNumber percent = CritChanceProperty::Instance()->GetModifiedValue() * 100;
            _critChance->SetText(Extensions::ToStringFormatted(percent, true, 0) + "%");
        }
        co_await NextFrame{};
    }
    icon.container->SetVisible(false);
}

}  // namespace soulstride
