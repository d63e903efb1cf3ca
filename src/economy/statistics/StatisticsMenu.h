#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace soulstride {

class Text;
class Widget;

/// The statistics page of the tab menu. While it shows, it is refreshed once a second of real time.
class StatisticsMenu final : public Component {
private:
    using Source = std::function<std::string()>;

    void OnCreated() override;
    void OnEnabled() override { UpdateUI(); }
    void Tick() override;
    void UpdateUI();

    void BuildJourney(Widget& card);
    void BuildCoins(Widget& card);
    void BuildSouls(Widget& card);
    void BuildSoulBonuses(Widget& card);
    void BuildIncome(Widget& card);
    /// A line captioned with the text "Statistics/`name`", and a value for each source.
    void AddLine(Widget& card, const std::string& name, std::initializer_list<Source> sources);

    std::vector<std::pair<Text*, Source>> _values;
    float _updateTimer = 0;
};

}  // namespace soulstride
