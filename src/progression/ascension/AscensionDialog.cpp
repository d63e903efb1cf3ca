/*
 * Builds the confirmation dialog once and wires its two buttons: one hides it, the other runs
 * AscencionController::Ascend. Showing and hiding only switch the backdrop's visibility, so the
 * widgets and their subscriptions last between uses.
 */
#include "progression/ascension/AscensionDialog.h"

#include "economy/wallet/SoulStoneDisplays.h"
#include "progression/ascension/AscencionController.h"

namespace soulstride {

void AscensionDialog::OnCreated() {
    Canvas& screen = Kit::Screen(GetObject(), "Screen", Theme::Order::DIALOG);
    _dialog = Kit::MakeDialog(screen, "AscensionDialog", "Ascension/Confirm/Title", 680);
    const Kit::IconAmount reward = Kit::Amount(*_dialog.panel, "icons/currency/soul_stone", Theme::VALUE.Sized(56), 84);
    reward.group->Gather(At::CENTER);
    reward.amount->SetColor(Theme::VIOLET).GetObject().Add<DisplaySoulStoneStock>("+");
    Kit::Caption(*_dialog.panel, "Ascension/Confirm/Text", Theme::BODY).Align(At::CENTER);

    Widget& buttons = Kit::Across(*_dialog.panel, 24).Gather(At::CENTER);
    Kit::TextButton(buttons, "CancelAscension", "Ascension/Cancel")
        .button->onClick.Subscribe(this, &AscensionDialog::Hide);
    // Needs no subscription to Hide, as Ascend hides the dialog itself. The controller must exist
    // by now, because its instance is bound here.
    Kit::TextButton(buttons, "ConfirmAscension", "Ascension/Ascend", Kit::Tone::MAGIC)
        .button->onClick.Subscribe(AscencionController::Instance(), &AscencionController::Ascend);
}

}  // namespace soulstride
