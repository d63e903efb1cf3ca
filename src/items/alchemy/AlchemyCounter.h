#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <limits>

#include "items/alchemy/AlchemyPointsUI.h"
#include "items/inventory/ItemSO.h"

namespace soulstride {

/// What the conversion table and the item shop share: a list to pick from, beside the picked items with their total and
/// the button that closes the deal. It fills the row on its object. The pick is forgotten when it is hidden.
class AlchemyCounter : public Component {
public:
    /// The balances have changed.
    Event<> onDealt;

protected:
    static constexpr int ALL = std::numeric_limits<int>::max();
    static constexpr std::array ITEM_ORDER{ItemName::PoisonFang, ItemName::Meat,     ItemName::Mushroom,
                                           ItemName::Bone,       ItemName::Seaweed,  ItemName::FishOil,
                                           ItemName::Claws,      ItemName::DemonHorn};

    /// `name` names its button and, after "Alchemy/", starts its texts' keys.
    explicit AlchemyCounter(std::string name) : _name(std::move(name)) {}

    void OnCreated() override;
    virtual void UpdateUI() = 0;
    virtual void Deal() = 0;
    virtual void Cancel() = 0;

    /// Adds an item's row, with a button for each of the `amounts`. A `count` of 0 isn't shown.
    void AddRow(Widget& list, const ItemSO& item, int count, const AlchemyPoints& points,
                std::initializer_list<int> amounts, const std::function<void(int)>& onButton);
    /// After the rows: shows the total, and a hint in place of an empty list.
    void ShowTotal(const AlchemyPoints& total);
    /// Tells the page and the player, and saves.
    void CloseDeal();

    Widget* _offerList = nullptr;
    Widget* _pickList = nullptr;
    AlchemyPointsUI _totalUI;
    Button* _dealButton = nullptr;

private:
    Widget& BuildList(Widget& well, const std::string& name, Widget*& hint) const;
    void BuildFooter(Widget& row);

    std::string _name;
    Widget* _noOffersUI = nullptr;
    Widget* _noPicksUI = nullptr;
    Button* _cancelButton = nullptr;
};

}  // namespace soulstride
