/*
 * Shows the classes' state in two places, each building its widgets once in `OnCreated` and
 * refilling them in `UpdateUI`. The widget pointers are null until `OnCreated` has run, so no
 * update may come earlier. The top bar subscribes to the events that concern it, while a card
 * subscribes to none and relies on its owner to call `UpdateUI`.
 */
#include "combat/classes/ClassDisplays.h"

#include <fmt/format.h>

#include "combat/classes/ClassController.h"
#include "core/helpers/Extensions.h"
#include "core/save/SaveSystem.h"
#include "progression/tree/WorldTreeNodeIconManager.h"

namespace soulstride {

namespace {

// Divided before the narrowing to float, so only the share has to fit: 30 of 120 gives 0.25.
float ShareOfLevel(const PlayerClass& playerClass) {
    return static_cast<float>(playerClass.CurrentXP() / playerClass.XpLimit());
}

std::string LevelText(const PlayerClass& playerClass) {
    return fmt::format("Lv. {}", playerClass.Level());
}

}  // namespace

void ClassMenuChangeClassUI::UpdateUI() {
    ClassController& classes = *ClassController::Instance();
    const PlayerClass& shown = classes.GetClass(_classType);
    _button->SetInteractable(shown.IsUnlocked());
    _lock->SetVisible(!shown.IsUnlocked());
    // Compares addresses, which works because both references lead to the controller's own
    // members. A copy of the class would never match.
    _frame->SetVisible(&shown == &classes.CurrentClass());
    _name->SetText(ClassController::GetLocalizedClassName(_classType));
    _level->SetText(LevelText(shown));
    _experience.bar->SetValue(ShareOfLevel(shown));
    _experience.label->SetText(Extensions::ToStringFormatted(shown.CurrentXP(), true, 2) + " / " +
                               Extensions::ToStringFormatted(shown.XpLimit(), true, 2));
}

void ClassMenuChangeClassUI::OnCreated() {
    _button = GetObject().Get<Button>();
    _button->Row(12).Padding(16, 12).Height(124);
    // `SetClass` checks the unlock again, so a press changes nothing for a locked class even if
    // the button were enabled.
    _button->onClick.Subscribe(this, [this] { ClassController::Instance()->SetClass(_classType); });
    Image& icon = Kit::DiscIcon(*_button, WorldTreeNodeIconManager::Instance()->GetClassIcon(_classType), 84);
    _lock = &Kit::Icon(icon, "icons/ui/lock", 44);
    _lock->Place(At::BOTTOM_RIGHT, {10, 10});
    Widget& texts = Kit::Down(*_button, 8).Gather(At::LEFT).Grow();
    Widget& heading = Kit::Across(texts, 6).Height(38);
    _name = &Kit::Label(heading, Theme::HEADING);
    _name->Grow();
    _level = &Kit::Label(heading, Theme::VALUE.Sized(22));
    _experience = Kit::Bar(texts, "Experience", Kit::Fill::GEM);
    _frame = &_button->Add<Image>("Frame", "ui/kit/frame", Theme::GOLD);
    _frame->Fill();
}

void TopBarClassUI::OnCreated() {
    // Hidden from the start, as the first update only comes with one of the events below.
    _container.Row(6).Padding(12, 12).Size(2 * Theme::TOUCH + 44, Theme::TOUCH).SetVisible(false);
    _icon = &Kit::Icon(_container, {}, 56);
    Widget& texts = Kit::Down(_container, 2).Gather(At::LEFT).Grow();
    _name = &Kit::Label(texts, Theme::HEADING.Sized(24)).Align(At::CENTER);
    _experience = Kit::Bar(texts, "Experience", Kit::Fill::GEM);
    _experience.bar->Height(28);

    SaveSystem::Instance()->onDataProcessed.Subscribe(this, &TopBarClassUI::UpdateUI);
    ClassController::Instance()->OnClassChanged.Subscribe(this, &TopBarClassUI::UpdateUI);
    ClassController::Instance()->OnXpGained.Subscribe(this, &TopBarClassUI::UpdateUI);
    // The labels hold finished text, so the name must be looked up again in the new language.
    Texts().onLocaleChanged.Subscribe(this, &TopBarClassUI::UpdateUI);
}

void TopBarClassUI::UpdateUI() {
    // Without a class this is the `None` object, never null, so the level and experience below can
    // be read either way.
    const PlayerClass& current = ClassController::Instance()->CurrentClass();
    const bool hasClass = current.Type() != ClassType::NONE;
    _container.SetVisible(hasClass);
    _icon->sprite = hasClass ? WorldTreeNodeIconManager::Instance()->GetClassIcon(current.Type()) : Sprite();
    // NONE needs its own key here, because `GetLocalizedClassName` answers it with a fixed text
    // that isn't localized.
    _name->SetText(hasClass ? ClassController::GetLocalizedClassName(current.Type()) : Localize("ClassName/None"));
    _experience.label->SetText(LevelText(current));
    // At the highest level the bar stays empty and the share isn't worked out at all. The card's
    // bar makes no such exception.
    _experience.bar->SetValue(current.Level() >= PlayerClass::LevelMax ? 0 : ShareOfLevel(current));
}

}  // namespace soulstride
