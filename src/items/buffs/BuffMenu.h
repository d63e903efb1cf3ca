#pragma once

#include <deque>
#include <vector>

#include "items/crafting/CraftingData.h"
#include "run/powerups/PowerUpType.h"
#include "ui/kit/Kit.h"

namespace soulstride {

/// A power-up that is sold for items.
struct BuffOffer {
    PowerUpType powerUpType = PowerUpType::DAMAGE;
    /// The strength as a fraction, for the kinds that have one.
    float percentage = 0;
    /// Seconds.
    int duration = 0;
    std::vector<CraftingData> input;

    void Members(Record& record);
};

/// `assets/data/buffs/offers.json`.
struct BuffOffers {
    std::vector<BuffOffer> offers;

    static BuffOffers& Load() { return Assets().Load<BuffOffers>("buffs/offers"); }
    void Members(Record& record) { record("offers", offers); }
};

/// The row of one offer.
class BuffSlot final : public Tracked {
public:
    BuffSlot(Widget& parent, const BuffOffer& offer);

    Event<> onActivated;

    void UpdateUI() const;

private:
    void AddInputSlot(const CraftingData& line) const;
    void OnActivateButtonClick();
    int Duration() const { return std::max(_offer.duration, 0); }

    const BuffOffer& _offer;
    Image& _row;
    Text* _activeUI = nullptr;
    Widget* _slots = nullptr;
    Kit::LabeledButton _button;
};

/// The buffs page. Buying an offer starts its power-up, or makes it last longer.
class BuffMenu final : public Component {
public:
    void UpdateUI();

private:
    void OnCreated() override;
    void OnEnabled() override { UpdateUI(); }

    std::deque<BuffSlot> _slots;
};

}  // namespace soulstride
