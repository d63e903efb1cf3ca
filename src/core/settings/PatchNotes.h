#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace soulstride {

class ChildRemover;
class Record;
class Widget;

struct PatchNotesSO {
    std::string date;
    std::string header;
    std::string description;

    void Members(Record& record);
};

/// A file of `assets/data/patch_notes/`, named after its language.
struct PatchNotesContainerSO {
    /// Oldest first.
    std::vector<PatchNotesSO> patchNotes;

    const PatchNotesSO& LatestPatchNotes() const { return patchNotes.back(); }
    void Members(Record& record);
};

/// The page of release notes, newest first, and the button on the settings page that names the version and opens it.
class PatchNotes final : public Component {
private:
    void OnCreated() override;
    void OnEnabled() override;
    void AddSlot(const PatchNotesSO& note);

    Widget* _list = nullptr;
    ChildRemover* _accordionGroup = nullptr;
};

}  // namespace soulstride
