#pragma once

#include "ui/kit/Kit.h"

namespace soulstride {

class EnergyGenerator;

/// The row of one tier of generators: their number, their cycle and output, and the button that upgrades them.
class EnergyGeneratorSlot final : public Tracked {
public:
    EnergyGeneratorSlot(Widget& parent, int tier);

    void UpdateUI() const;
    void TryBuyUpgrade();

private:
    void BuildCycle(Widget& row, int tier);
    void BuildBuyButton(Widget& row);
    void BuildOverlay(int tier);
    void UpdateBuyButton() const;

    EnergyGenerator& _generator;
    Image& _row;
    Widget* _details = nullptr;
    Widget* _unlockOverlay = nullptr;
    Text* _countUI = nullptr;
    Text* _outputUI = nullptr;
    Text* _percentageUI = nullptr;
    ProgressBar* _cycleUI = nullptr;
    Button* _buyButton = nullptr;
    Text* _priceUI = nullptr;
};

}  // namespace soulstride
