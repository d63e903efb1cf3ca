#pragma once

#include <string>
#include <vector>

#include "ui/kit/Kit.h"

namespace soulstride {

class BaseCompanion;
struct ItemQuantityData;

/// A place for one of a companion's stacks.
class NPC_ItemSlot final {
public:
    explicit NPC_ItemSlot(Widget& parent);

    /// Null leaves it empty.
    void Show(bool unlocked, const ItemQuantityData* stack) const;

private:
    Image& _background;
    Image& _icon;
    Image& _lock;
    Text& _countUI;
};

/// The panel of either companion: the figure at work, its stacks, its milestones and the price of its next level. It
/// fills the column on its object.
class CompanionSlot final : public Component {
public:
    struct Look {
        /// After "Companions/", the start of its texts' keys.
        std::string name;
        std::string figure;
        Sprite bonusIcon;
    };

    CompanionSlot(BaseCompanion& companion, Look look) : _companion(companion), _look(std::move(look)) {}

    void UpdateUI();

private:
    struct Milestone {
        Widget* marker;
        Text* description;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void BuildPortrait(Widget& row);
    void BuildStacks(Widget& row);
    void BuildMilestones(Widget& list);
    void BuildLevelUp(Widget& row);

    void UpdateLevel();
    void UpdateStacks();
    void UpdatePrice();
    void UpdateTimerUI();
    void OnLevelUpButtonClick();
    void OnCollectButtonClick();

    BaseCompanion& _companion;
    Look _look;
    FigureView* _figure = nullptr;
    Kit::LabeledBar _levelUI;
    Text* _bonusUI = nullptr;
    Text* _itemRateUI = nullptr;
    Text* _timerUI = nullptr;
    std::vector<NPC_ItemSlot> _slots;
    Button* _collectButton = nullptr;
    std::vector<Milestone> _milestones;
    Widget* _levelUpGroup = nullptr;
    Kit::IconAmount _itemCostUI;
    Text* _soulStonesCostUI = nullptr;
    Button* _levelUpButton = nullptr;
    /// The figure's state.
    std::string_view _activity;
};

}  // namespace soulstride
