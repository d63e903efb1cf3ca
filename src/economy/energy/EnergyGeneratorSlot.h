#pragma once

#include <optional>

#include "ui/kit/Kit.h"

namespace soulstride {

class EnergyGenerator;

/// The button of a tier's next upgrade, with what that adds and what it costs. Its parent owns the widgets.
class EnergyGeneratorBuyButtonUI final {
public:
    EnergyGeneratorBuyButtonUI(Widget& parent, const EnergyGenerator& generator);

    Button& GetButton() const { return _button; }
    void UpdateUI() const;

private:
    const EnergyGenerator& _generator;
    Button& _button;
    Text* _priceUI = nullptr;
};

/// The row of one tier of generators: their number, their cycle and output, and the button that upgrades them.
class EnergyGeneratorSlot final : public Tracked {
public:
    EnergyGeneratorSlot(Widget& parent, int tier);

    void UpdateUI() const;
    void TryBuyUpgrade();

private:
    void BuildCycle(Widget& row, int tier);
    void BuildOverlay(int tier);

    EnergyGenerator& _generator;
    Image& _row;
    Widget* _details = nullptr;
    Widget* _unlockOverlay = nullptr;
    Text* _countUI = nullptr;
    Text* _outputUI = nullptr;
    Text* _percentageUI = nullptr;
    ProgressBar* _cycleUI = nullptr;
    std::optional<EnergyGeneratorBuyButtonUI> _buyButton;
};

}  // namespace soulstride
