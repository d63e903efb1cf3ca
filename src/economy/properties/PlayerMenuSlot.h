#pragma once

#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"
#include "ui/kit/Kit.h"

namespace soulstride {

class AbstractBulkProperty;

/// Keeps the `Text` on its object at what a property comes to, with every bonus.
class PlayerMenuTotalStatSlot final : public Component {
public:
    void UpdateUI(const AbstractBulkProperty& property);
};

/// One property's row on the hero's page. It fills the widget on its object.
class PlayerMenuSlot final : public Component {
public:
    explicit PlayerMenuSlot(AbstractBulkProperty& property) : _bulkProperty(property) {}

    AbstractBulkProperty& Property() const { return _bulkProperty; }
    bool IsAutoBuyOn() const { return _autoBuyToggle->IsOn(); }
    void LoadAutoBuyToggle();
    /// Does nothing while the row is hidden.
    void UpdateUI();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void BuildName(Widget& row);
    void BuildStars(Widget& row);
    void BuildControls(Widget& row);
    void BuildUnlockOverlay(Widget& row);
    void UpdateOffer();
    void UpdateStars();
    void Buy();
    std::string PreferenceKey() const;

    AbstractBulkProperty& _bulkProperty;
    Widget* _content = nullptr;
    Widget* _unlockOverlay = nullptr;
    PlayerMenuTotalStatSlot* _totalStatSlot = nullptr;
    Text* _amountUI = nullptr;
    Text* _totalUpgradeCountUI = nullptr;
    Image* _star = nullptr;
    Text* _bonusPercentageUI = nullptr;
    Kit::LabeledBar _bonusProgressUI;
    Toggle* _autoBuyToggle = nullptr;
    Button* _upgradeButton = nullptr;
    Text* _priceUI = nullptr;
    Text* _bulkSizeUI = nullptr;
    /// The stars as last shown, to celebrate a new one.
    double _shownStars = 0;
    Effect _onPurchaseFeedback{"purchase"};
    Effect _onStarFeedback{"economy/star"};
};

}  // namespace soulstride
