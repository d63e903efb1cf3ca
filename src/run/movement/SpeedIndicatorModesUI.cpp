/*
 * Builds one caption per mode and colours the current one gold, the others a faded lilac.
 */
#include "run/movement/SpeedIndicatorModesUI.h"

#include "ui/kit/Kit.h"

namespace soulstride {

void SpeedIndicatorModesUI::OnCreated() {
    // Keep this order equal to ScrapSpeedMode's, because Highlight compares positions:
    // NO_AUTO_SCRAP is 1 and lights the second label.
    for (const char* key : {"Speed/AutoScrap", "Speed/NoAutoScrap", "Speed/Deactivated"}) {
        _labels.push_back(&Kit::Caption(*GetObject().Get<Widget>(), key, Theme::ON_BAR));
    }
    Highlight(SpeedIndicator::Instance()->Mode());
}

void SpeedIndicatorModesUI::Highlight(SpeedIndicator::ScrapSpeedMode mode) {
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        _labels[i]->SetColor(i == static_cast<std::size_t>(mode) ? Theme::GOLD : Theme::LILAC.Faded(0.75f));
    }
}

}  // namespace soulstride
