/*
 * Builds the energy page once, then rewrites its numbers on enabling and on every tick, so nothing
 * here subscribes to the controller. The summary's rows and their refresh both walk the same table
 * of bonuses, while each tier's slot refreshes itself. An info button in the page's header swaps
 * the bonuses for a description.
 */
#include "economy/energy/EnergyMenu.h"

#include "core/helpers/Extensions.h"
#include "economy/energy/EnergyController.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

namespace {

struct Bonus {
    // Names the row's widget and, after "Energy/", forms the key of its caption.
    const char* name;
    const char* icon;
    // A pointer to the getter, so that one loop can refresh all the rows.
    float (EnergyController::*multiplier)() const;
};

// Row i writes to _bonusUI[i], whose size is set separately in the header. A new entry needs both
// sizes raised.
constexpr std::array<Bonus, 4> BONUSES{{
    {"Damage", "icons/stats/damage", &EnergyController::DamageMultiplier},
    {"Health", "icons/stats/health", &EnergyController::HealthMultiplier},
    {"CoinValue", "icons/stats/coin_value", &EnergyController::CoinsMultiplier},
    {"Souls", "icons/stats/souls", &EnergyController::SoulsMultiplier},
}};

}  // namespace

void EnergyMenu::OnCreated() {
    Widget& body = Kit::Across(*GetObject().Get<Widget>(), Theme::GAP, "Energy").Grow();
    BuildSummary(body);
    Widget& list = Kit::List(body, "Generators");
    for (int tier = 1; tier <= EnergyController::GENERATOR_COUNT; ++tier) {
        // A deque doesn't move its elements when it grows at the end, which matters because a
        // slot's button is subscribed with the slot's address.
        _slots.emplace_back(list, tier);
    }
    Button& info =
        *Kit::IconButton(TabMenu::Instance()->Header(MenuPage::ENERGY), "EnergyInfo", "icons/ui/info").button;
    info.onClick.Subscribe(this, &EnergyMenu::ToggleDescription);
}

void EnergyMenu::BuildSummary(Widget& parent) {
    Widget& summary = Kit::Inset(parent, "Summary").Column(8).Padding(16).Gather(At::TOP).Width(300);
    Image& rays = summary.Add<Image>("Rays", "ui/kit/rays", Theme::BLUE.WithAlpha(0.45f));
    rays.spin = 12;
    Kit::Icon(rays.Size(170, 170), "icons/currency/energy", 110);
    _totalEnergyUI = &summary.Add<Text>("TotalEnergy", Theme::VALUE.Sized(44)).Align(At::CENTER);

    _bonuses = &Kit::Down(summary, 6, "Bonuses");
    for (std::size_t i = 0; i < BONUSES.size(); ++i) {
        Widget& row = Kit::Row(*_bonuses, BONUSES[i].name).Row(8).Padding(12, 6).Height(70);
        Kit::Icon(row, BONUSES[i].icon, 40);
        Kit::Caption(row, std::string("Energy/") + BONUSES[i].name, Theme::BODY.Sized(22)).Grow();
        _bonusUI[i] = &row.Add<Text>("Bonus", Theme::GAIN);
    }
    _descriptionUI =
        &summary.Add<Text>("Description", Theme::BODY.Sized(22)).SetKey("Energy/Description").Align(At::TOP);
    // Starts hidden, as the counterpart of the visible bonuses. ToggleDescription relies on the
    // two being opposite.
    _descriptionUI->Grow().SetVisible(false);
}

void EnergyMenu::ToggleDescription() {
    const bool describe = !_descriptionUI->IsVisible();
    _descriptionUI->SetVisible(describe);
    _bonuses->SetVisible(!describe);
}

void EnergyMenu::UpdateUI() {
    const EnergyController& energy = *EnergyController::Instance();
    _totalEnergyUI->SetText(Extensions::ToStringFormatted(energy.TotalEnergy()));
    for (std::size_t i = 0; i < BONUSES.size(); ++i) {
        // Shows the gain over 1 in whole percent, cut off rather than rounded: 1.125 becomes
        // "+12%". The inner parentheses are needed because a call binds tighter than the member
        // pointer operator.
        const float percent = std::trunc(((energy.*BONUSES[i].multiplier)() - 1) * 100);
        _bonusUI[i]->SetText("+" + Extensions::ToStringFormatted(percent) + "%");
    }
    for (const EnergyGeneratorSlot& slot : _slots) {
        slot.UpdateUI();
    }
}

}  // namespace soulstride
