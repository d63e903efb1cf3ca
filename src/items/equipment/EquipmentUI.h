#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "core/time/TimeStop.h"
#include "ui/kit/Kit.h"

namespace soulstride {

class AdLoader;
class Equipment;
class EquipmentCard;

/// The dialog that offers a new piece beside the worn one: wear it, decline it, or reroll it once for an advertisement.
/// Game time stands still meanwhile. It opens under a finger that is still fighting, so its two choices must be held.
class EquipmentUI final : public Component, public Single<EquipmentUI> {
public:
    Event<const Equipment*> onEquipmentDiscarded;

    /// Offers a piece. While another is on offer, it waits its turn. `onAnswered` runs when the piece has been worn or
    /// declined, before the save that follows.
    void UpdateUI(std::shared_ptr<Equipment> newEquipment, std::function<void()> onAnswered = {});
    bool IsOpen() const { return _newEquipment != nullptr; }
    /// Null while the dialog is closed.
    const Equipment* Offered() const { return _newEquipment.get(); }

    void OnAcceptButtonClicked();
    void OnDeclineButtonClicked();
    void OnRerollAdReward() { _adFinished = true; }

private:
    void OnCreated() override;
    void Tick() override;
    void BuildCards(Widget& panel);
    void BuildButtons(Widget& panel);
    void Present(std::shared_ptr<Equipment> piece);
    void UpdateDeclineButton();
    void Hide();

    struct Offer {
        std::shared_ptr<Equipment> piece;
        std::function<void()> onAnswered;
    };

    std::shared_ptr<Equipment> _newEquipment;
    std::function<void()> _onAnswered;
    std::deque<Offer> _waiting;
    TimeStop _timeStop;
    bool _adFinished = false;

    Kit::Dialog _container;
    Text* _rarityUI = nullptr;
    EquipmentCard* _newEquipmentCard = nullptr;
    EquipmentCard* _currentEquipmentCard = nullptr;
    Kit::LabeledButton _declineButton;
    AdLoader* _adRerollButton = nullptr;
};

}  // namespace soulstride
