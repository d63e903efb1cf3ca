#pragma once

#include "ui/kit/Kit.h"

namespace soulstride {

/// The ascension's page of the menu: what it would pay, what it takes and what it leaves.
class AscensionPage final : public Component {
private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void BuildHeaders();
    void BuildReward(Widget& card);
    void BuildReducerRow(Widget& parent);
    void ShowReward();

    Text* _benefitUI = nullptr;
    Kit::LabeledBar _nextStone;
    Button* _ascendButton = nullptr;
    Button* _reducerButton = nullptr;
};

}  // namespace soulstride
