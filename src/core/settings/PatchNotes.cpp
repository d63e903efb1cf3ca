/*
 * Fills a page with release notes in the current language and adds a button to the settings page's
 * header that opens it. The button and the list are made once, on creation, while the note cards
 * are rebuilt each time the page is enabled. Both the cards and the button's text come from the
 * same container of notes.
 */
#include "core/settings/PatchNotes.h"

#include <algorithm>

#include "core/helpers/ChildRemover.h"
#include "engine/data/Assets.h"
#include "ui/kit/Kit.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

namespace {

const PatchNotesContainerSO& NotesInUse() {
    return Assets().Load<PatchNotesContainerSO>(Texts().Locale() == "de" ? "patch_notes/de" : "patch_notes/en");
}

std::string VersionText() {
    // The latest note is the last element of the list, which an empty list doesn't have, so
    // emptiness is tested first.
    return NotesInUse().patchNotes.empty() ? "" : NotesInUse().LatestPatchNotes().header;
}

}  // namespace

void PatchNotesSO::Members(Record& record) {
    record("date", date);
    record("header", header);
    record("description", description);
}

void PatchNotesContainerSO::Members(Record& record) {
    record("patchNotes", patchNotes);
}

void PatchNotes::OnCreated() {
    _list = &Kit::List(*GetObject().Get<Widget>(), "Notes");
    _list->Add<Image>("Logo", "ui/title/logo").Height(170);
    _accordionGroup = &_list->GetObject().Add<ChildRemover>();

    Widget& header = TabMenu::Instance()->Header(MenuPage::SETTINGS);
    const Kit::LabeledButton open =
        Kit::PriceButton(header, "PatchNotesButton", "icons/menu/patch_notes", Kit::Tone::NEUTRAL);
    open.button->Width(240);
    open.label->Bind(VersionText);
    open.button->onClick.Subscribe(this, [] { TabMenu::Instance()->Show(MenuPage::PATCH_NOTES); });
}

void PatchNotes::OnEnabled() {
    // Clears the cards of the previous visit, which would otherwise pile up.
    _accordionGroup->DeleteChildren();
    const std::vector<PatchNotesSO>& notes = NotesInUse().patchNotes;
    // The notes are stored oldest first, so walking backwards puts the newest on top.
    std::for_each(notes.rbegin(), notes.rend(), [this](const PatchNotesSO& note) { AddSlot(note); });
}

void PatchNotes::AddSlot(const PatchNotesSO& note) {
    Widget& slot = Kit::Card(*_list, "Note").Padding(26, 18);
    Widget& heading = Kit::Across(slot);
    Kit::Label(heading, Theme::HEADING.Colored(Theme::GOLD), note.header).Grow();
    Kit::Label(heading, Theme::NOTE, note.date);
    Kit::Label(slot, Theme::BODY, note.description);
}

}  // namespace soulstride
