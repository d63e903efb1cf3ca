#include "economy/wallet/SoulStoneDisplays.h"

#include "core/helpers/Extensions.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/widgets/Text.h"

namespace soulstride {

void DisplaySoulStones::OnEnabled() {
    CurrencyController::Instance()->onSoulStonesChanged.Subscribe(this, &DisplaySoulStones::UpdateUI);
    UpdateUI();
}

void DisplaySoulStones::OnDisabled() {
    if (CurrencyController* wallet = CurrencyController::Instance()) {
        wallet->onSoulStonesChanged.Unsubscribe(this);
    }
}

void DisplaySoulStones::UpdateUI() {
    const LargeNumber soulStones = CurrencyController::Instance()->SoulStones();
    GetObject().Get<Text>()->SetText(_prefix + Extensions::ToStringFormatted(soulStones, true, 2));
}

void DisplaySoulStoneStock::OnEnabled() {
    CurrencyController::Instance()->onSoulsChanged.Subscribe(this, &DisplaySoulStoneStock::UpdateUI);
    UpdateUI();
}

void DisplaySoulStoneStock::OnDisabled() {
    if (CurrencyController* wallet = CurrencyController::Instance()) {
        wallet->onSoulsChanged.Unsubscribe(this);
    }
}

void DisplaySoulStoneStock::UpdateUI() {
    const LargeNumber stock = CurrencyController::Instance()->GetSoulStoneStock();
    GetObject().Get<Text>()->SetText(_prefix + Extensions::ToStringFormatted(stock, true, 2));
}

}  // namespace soulstride
