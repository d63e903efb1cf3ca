/*
 * Shows one dialog over and over, with a new text each time. `Show` closes the tab menu and stops
 * the run before the backdrop appears, and the Okay button calls `Hide`, which starts the run
 * again. Both need `OnCreated` to have filled the pointers.
 */
#include "ui/notices/PopupMessage.h"

#include "run/movement/MovementController.h"
#include "ui/kit/Kit.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

void PopupMessage::OnCreated() {
    const Kit::Dialog dialog =
        Kit::MakeDialog(Kit::Screen(GetObject(), "Popup", Theme::Order::DIALOG), "Message", "Popup/Title", 720);
    _container = dialog.backdrop;
    _messageUI = &Kit::Label(*dialog.panel, Theme::BODY.Sized(26)).Align(At::CENTER);
    Kit::TextButton(*dialog.panel, "PopupOkay", "Popup/Okay", Kit::Tone::BUY)
        .button->onClick.Subscribe(this, &PopupMessage::Hide);
}

void PopupMessage::Show(std::string message) {
    TabMenu::Instance()->Hide();
    MovementController::Instance()->StopMoving();
    _messageUI->SetText(std::move(message));
    _container->SetVisible(true);
}

void PopupMessage::Hide() {
    MovementController::Instance()->StartMoving();
    _container->SetVisible(false);
}

}  // namespace soulstride
