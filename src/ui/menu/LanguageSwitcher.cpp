/*
 * Builds two language buttons and keeps their skins in step with the locale. A click only selects
 * a locale; the lighting is left to `UpdateUI`, which listens for locale changes, so one made
 * elsewhere shows here too.
 */
#include "ui/menu/LanguageSwitcher.h"

#include "ui/kit/Kit.h"

namespace soulstride {

namespace {

Button& AddLanguage(Widget& row, const std::string& ownName, Sprite flag) {
    const Kit::LabeledButton language = Kit::PriceButton(row, ownName, flag, Kit::Tone::NEUTRAL);
    language.label->SetText(ownName);
    language.button->Width(200);
    return *language.button;
}

}  // namespace

void LanguageSwitcher::OnCreated() {
    // The object must already have its row widget, as the result is used unchecked.
    Widget& row = *GetObject().Get<Widget>();
    _english = &AddLanguage(row, "English", "icons/ui/flag_en");
    _german = &AddLanguage(row, "Deutsch", "icons/ui/flag_de");
    _english->onClick.Subscribe(this, &LanguageSwitcher::SetEN);
    _german->onClick.Subscribe(this, &LanguageSwitcher::SetDE);
    Texts().onLocaleChanged.Subscribe(this, &LanguageSwitcher::UpdateUI);
    UpdateUI();
}

void LanguageSwitcher::SetEN() {
    Texts().SelectLocale("en");
}

void LanguageSwitcher::SetDE() {
    Texts().SelectLocale("de");
}

void LanguageSwitcher::UpdateUI() {
    // Any locale other than "de" lights the English button.
    const bool german = Texts().Locale() == "de";
    _english->sprite = Kit::Skin(german ? Kit::Tone::NEUTRAL : Kit::Tone::GOLD);
    _german->sprite = Kit::Skin(german ? Kit::Tone::GOLD : Kit::Tone::NEUTRAL);
}

}  // namespace soulstride
