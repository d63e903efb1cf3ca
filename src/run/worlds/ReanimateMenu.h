#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

class AdLoader;
class Widget;

/// The Death Realm's panel that brings the hero back to the world it died in: at the cost of some wear on its
/// equipment, or for a watched advertisement.
class ReanimateMenu final : public Component, public Single<ReanimateMenu> {
public:
    void ToggleMenu();
    void OnAdFinished() { _adFinished = true; }
    /// `durabilityDecrease` is the fraction of its maximum durability that each worn piece loses.
    void OnReanimateButtonClick(float durabilityDecrease);

private:
    void OnCreated() override;
    void AddOffers(Widget& panel);
    void Tick() override;

    Widget* _container = nullptr;
    AdLoader* _adLoader = nullptr;
    bool _adFinished = false;
};

}  // namespace soulstride
