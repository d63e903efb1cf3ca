#pragma once

#include <vector>

#include "run/movement/SpeedIndicator.h"

namespace soulstride {

/// Lists the speed indicator's modes in the widget on its object, and lights up the one in force.
class SpeedIndicatorModesUI final : public Component {
public:
    void Highlight(SpeedIndicator::ScrapSpeedMode mode);

private:
    void OnCreated() override;

    std::vector<Text*> _labels;
};

}  // namespace soulstride
