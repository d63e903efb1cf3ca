#include "core/startup/TermsDialog.h"

#include "core/settings/PlayerPreferences.h"
#include "ui/kit/Kit.h"
#include "ui/menu/LanguageSwitcher.h"

namespace soulstride {

void TermsDialog::OnCreated() {
    Canvas& canvas = GetObject().Add<Canvas>(Theme::Order::LOADING);
    const Kit::Dialog dialog = Kit::MakeDialog(canvas, "Terms", "Terms/Title", 900);
    Kit::Caption(Kit::Inset(*dialog.panel, "Text").Padding(24, 20), "Terms/Text", Theme::BODY);

    // The switch and its words are pressed as one: a tap on "I accept" works the switch.
    Button& consent = Kit::Across(*dialog.panel).Gather(At::CENTER).Add<Button>("Consent");
    consent.Row(16);
    Toggle& acceptTerms = Kit::Switch(consent, "AcceptTerms");
    Kit::Caption(consent, "Terms/Accept", Theme::LABEL);
    consent.onClick.Subscribe(this, [&acceptTerms] { acceptTerms.Click(); });

    Widget& buttons = Kit::Across(*dialog.panel);
    Kit::Across(buttons).GetObject().Add<LanguageSwitcher>();
    Kit::Spacer(buttons);
    Button& play = *Kit::TextButton(buttons, "Play", "Terms/Play", Kit::Tone::BUY).button;
    play.SetInteractable(acceptTerms.IsOn());
    play.onClick.Subscribe(this, [this] { onPlayButtonClick.Raise(); });
    acceptTerms.onValueChanged.Subscribe(this, [&play](bool accepted) {
        play.SetInteractable(accepted);
        PlayerPreferences::Instance()->Set_AcceptedTermsAndConditions(accepted);
    });
    // What is stored is what the player sees: terms not yet accepted are asked for again at the next start.
    PlayerPreferences::Instance()->Set_AcceptedTermsAndConditions(acceptTerms.IsOn());
    dialog.backdrop->SetVisible(true);
}

}  // namespace soulstride
