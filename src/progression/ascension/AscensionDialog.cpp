#include "progression/ascension/AscensionDialog.h"

#include "core/helpers/Extensions.h"
#include "economy/wallet/CurrencyController.h"
#include "progression/ascension/AscencionController.h"

namespace soulstride {

void AscensionDialog::Show() {
    _rewardUI->SetText("+" + Extensions::ToStringFormatted(CurrencyController::Instance()->GetSoulStoneStock()));
    _dialog.backdrop->SetVisible(true);
}

void AscensionDialog::OnCreated() {
    Canvas& screen = Kit::Screen(GetObject(), "Screen", Theme::Order::DIALOG);
    _dialog = Kit::MakeDialog(screen, "AscensionDialog", "Ascension/Confirm/Title", 680);
    const Kit::IconAmount reward = Kit::Amount(*_dialog.panel, "icons/currency/soul_stone", Theme::VALUE.Sized(56), 84);
    reward.group->Gather(At::CENTER);
    _rewardUI = &reward.amount->SetColor(Theme::VIOLET);
    Kit::Caption(*_dialog.panel, "Ascension/Confirm/Text", Theme::BODY).Align(At::CENTER);

    Widget& buttons = Kit::Across(*_dialog.panel, 24).Gather(At::CENTER);
    Kit::TextButton(buttons, "CancelAscension", "Ascension/Cancel")
        .button->onClick.Subscribe(this, &AscensionDialog::Hide);
    Kit::TextButton(buttons, "ConfirmAscension", "Ascension/Ascend", Kit::Tone::MAGIC)
        .button->onClick.Subscribe(AscencionController::Instance(), &AscencionController::Ascend);
}

}  // namespace soulstride
