/*
 * Fills the skills page with a card per class and a row per skill of the current class. Each row
 * shows its skill's figures, sets its automatic use and buys levels with talent points.
 * SkillMenu::UpdateUI is the common refresh: it hands the rows their skills again before they
 * redraw, and runs after each purchase attempt and when the skill set changes.
 */
#include "combat/skills/SkillMenu.h"

#include <fmt/format.h>

#include "combat/classes/ClassController.h"
#include "combat/classes/ClassDisplays.h"
#include "combat/skills/ClassSkillController.h"
#include "economy/statistics/Statistics.h"
#include "engine/data/Enums.h"
#include "engine/scene/Log.h"
#include "engine/text/NumberFormat.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

void SkillMenuSlot::UpdateUI() {
    // An empty slot turns its whole row off, and the return keeps the lines below from reading a
    // null skill.
    GetObject().SetActive(_skill != nullptr);
    if (!_skill) {
        return;
    }
    const ClassSkillSO& data = _skill->classSkillSO;
    _icon->sprite = data.icon;
    _title->SetText(data.Title());
    _level->SetText(fmt::format("Lv. {}", _skill->Level()));
    _description->SetText(data.Description());
    _value.amount->SetText(_skill->GetValueText());
    // The text must be set before this line, which reads it back: a value of exactly "0" counts as
    // having none, and its figure is hidden.
    _value.group->SetVisible(data.IsUnlocked() && _value.amount->GetText() != "0");
    _duration.amount->SetText(FormatNumber(_skill->GetDuration(), "0.##") + "s");
    // Skills that act at once report 0 and show no duration.
    _duration.group->SetVisible(data.IsUnlocked() && _skill->GetDuration() > 0);
    _lock.amount->SetText(
        Localize("UnlockTotalWorldLevel",
                 {Named("level", data.totalUnlockLevel),
                  Named("currentTotalLevel", Statistics::Instance()->CombinedWorldLevels().ToString())}));
    _lock.group->SetVisible(!data.IsUnlocked());
    _auto->SetOn(_skill->AutoTrigger(), false);
    _auto->SetVisible(data.IsUnlocked());

    const bool isMax = _skill->Level() >= BaseClassSkill::LEVEL_MAX;
    // The price is level / 10 + 1 in whole numbers: 1 point at level 9, 2 at level 10 and 10 at
    // level 99.
    const bool affordable = ClassController::Instance()->TalentPoints() >= _skill->TalentPointsNeeded();
    _levelUp.button->SetVisible(data.IsUnlocked());
    // Too few points do not disable the button, they only give it the disabled look below. The
    // click still reaches LevelUp, which answers with the refusal effect.
    _levelUp.button->SetInteractable(!isMax);
    _levelUp.button->sprite = affordable ? Kit::Skin(Kit::Tone::BUY) : _levelUp.button->disabledSprite;
    _levelUp.label->SetText(isMax ? "MAX" : fmt::format("{} TP", _skill->TalentPointsNeeded()));
}

void SkillMenuSlot::OnCreated() {
    Widget& row = GetObject().Get<Widget>()->Height(132);
    _icon = &Kit::DiscIcon(row, {}, 88);
    Widget& texts = Kit::Down(row, 2).Gather(At::LEFT).Grow();
    Widget& heading = Kit::Across(texts, 14);
    _title = &Kit::Label(heading, Theme::LABEL);
    _level = &Kit::Label(heading, Theme::VALUE.Sized(24));
    _description = &Kit::Label(texts, Theme::NOTE);

    Widget& figures = Kit::Down(row, 6).Gather(At::LEFT);
    _value = Kit::Amount(figures, "icons/ui/star", Theme::GAIN, 32);
    _duration = Kit::Amount(figures, "icons/ui/clock", Theme::BODY, 32);
    _lock = Kit::Amount(row, "icons/ui/lock", Theme::BODY.Colored(Theme::GOLD), 56);
    _lock.group->Width(380);
    _auto = &Kit::Switch(row, "Auto", "Skills/Auto");
    // Writes straight to whichever skill the row holds at that moment, so one subscription serves
    // all classes.
    _auto->onValueChanged.Subscribe(this, [this](bool on) { _skill->SetAutoTrigger(on); });
    _levelUp = Kit::PriceButton(row, "LevelUp", "icons/currency/talent_point");
    _levelUp.button->Width(180);
    _levelUp.button->onClick.Subscribe(this, &SkillMenuSlot::LevelUp);
}

void SkillMenuSlot::LevelUp() {
    if (!_skill) {
        Log::Info("[SkillMenuSlot] Skill is null");
        return;
    }
    // TryIncLevel returns nothing, so comparing the level before and after is how a purchase is
    // told from a refusal.
    const int before = _skill->Level();
    _skill->TryIncLevel();
    PlayEffect(_skill->Level() > before ? "purchase" : "refusal", _levelUp.button->GetObject());
    // Refreshes the whole menu and not just this row, since spent points change the total and what
    // the other rows can afford.
    SkillMenu::Instance()->UpdateUI();
}

void SkillMenu::UpdateUI() {
    _talentPoints->SetText(std::to_string(ClassController::Instance()->TalentPoints()));
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        // Each row must receive its skill before its UpdateUI, or it would redraw the one from the
        // previous class.
        _slots[i]->Init(ClassSkillController::Instance()->CurrentSkillSet()[i]);
        _slots[i]->UpdateUI();
    }
    for (ClassMenuChangeClassUI* card : _classCards) {
        card->UpdateUI();
    }
}

void SkillMenu::OnCreated() {
    _talentPoints = Kit::Amount(TabMenu::Instance()->Header(MenuPage::SKILLS), "icons/currency/talent_point").amount;
    Widget& page = TabMenu::Instance()->Page(MenuPage::SKILLS);
    Widget& cards = page.Add("Classes").Grid(3, Theme::GAP);
    // Sets the order of the cards from left to right; each card carries its own class, so nothing
    // depends on its position.
    for (const ClassType classType : {ClassType::WARRIOR, ClassType::PALADIN, ClassType::ROGUE}) {
        Button& card = Kit::PlainButton(cards, std::string(EnumName(classType)));
        _classCards.push_back(&card.GetObject().Add<ClassMenuChangeClassUI>(classType));
    }
    Widget& list = Kit::List(page, "Skills");
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _slots[i] = &Kit::Row(list, fmt::format("SkillRow{}", i + 1)).GetObject().Add<SkillMenuSlot>();
    }
    // The set changes with the class, a moment after it.
    ClassSkillController::Instance()->OnSkillSetChanged.Subscribe(this, [this] {
        // The set can also change while the menu is not running, as when save data has been
        // processed, and the rows are then left alone.
        if (IsRunning()) {
            UpdateUI();
        }
    });
}

}  // namespace soulstride
