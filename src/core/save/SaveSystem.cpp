/*
 * Turns the state of the active save components into one JSON envelope on disk, and back. A save
 * runs the save hooks, replaces the file atomically and announces the outcome. A load takes the
 * main file, or the backup if there is no main file, brings its records up to the current version,
 * hands them to the load hooks and then raises the two load events. Whatever falls short on the
 * way marks the file as damaged, and a damaged file can't be overwritten until it has been copied
 * or is gone. The main file is not written before a first load has finished.
 */
#include "core/save/SaveSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "core/helpers/Lasting.h"
#include "core/save/SaveComponent.h"
#include "core/settings/PlayerPreferences.h"
#include "engine/Engine.h"
#include "engine/data/Preferences.h"
#include "platform/Files.h"
#include "progression/tree/WorldTreeController.h"

namespace soulstride {

namespace {

Files& Disk() {
    return *TheDevice().files;
}

std::filesystem::path Directory() {
    return TheDevice().dataFolder / "data";
}

// An inactive object is neither saved, migrated nor loaded. An object that was active at the save
// and is inactive at the load leaves its record unclaimed, which counts as damage in a file of
// this version.
std::vector<SaveComponent*> ActiveSaveComponents() {
    std::vector<SaveComponent*> components = FindAll<SaveComponent>();
    std::erase_if(components, [](const SaveComponent* component) { return !component->GetObject().IsActive(); });
    return components;
}

SaveComponent* WorldTreeSaveComponent() {
    const auto* tree = WorldTreeController::Instance();
    return tree ? tree->GetObject().Get<SaveComponent>() : nullptr;
}

// The first entry with the GUID wins, as it does in PassDataToSaveComponents. The pointer leads
// into the envelope's list, so it lasts only until that list changes.
const SaveSystem::Data* FindEntry(const SaveSystem::SaveData& envelope, const SaveComponent& component) {
    const auto entry = std::ranges::find(envelope.dataList, component.GuidString(), &SaveSystem::Data::guid);
    return entry == envelope.dataList.end() ? nullptr : &*entry;
}

// For " null\n" the text starts at 1 and ends at 4, so 4 + 1 - 1 = 4 characters are compared. An
// empty or blank text has no start and is not null.
bool IsJsonNull(std::string_view json) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t start = json.find_first_not_of(BLANKS);
    return start != std::string_view::npos && json.substr(start, json.find_last_not_of(BLANKS) + 1 - start) == "null";
}

/// A record that the hook can't read becomes no record, and the result is false. The literal null holds nothing, like
/// a file that reads null: the hook is given no record, and nothing is reported.
bool MigrateSaveData(const SaveComponent& component, const SaveComponent::Migration& hook,
                     SaveSystem::SaveData& envelope) {
    if (!hook) {
        return true;
    }
    const SaveSystem::Data* first = FindEntry(envelope, component);
    const bool hasRecord = first && !IsJsonNull(first->json);
    const std::optional<std::string> migrated = hook(hasRecord ? first->json : "");
    // Entries that repeat the GUID get the new text too, so none stays in the old form. If the
    // component has no entry, the loop changes nothing and the hook's result is dropped.
    for (SaveSystem::Data& entry : envelope.dataList) {
        if (entry.guid == component.GuidString()) {
            entry.json = migrated.value_or("");
        }
    }
    if (hasRecord && !migrated) {
        Log::Error("The old record of " + component.GetObject().Name() + " can't be upgraded");
    }
    return !hasRecord || migrated;
}

void WarnUnreadable(const std::filesystem::path& path) {
    Log::Warning("Error reading filePath: " + path.string());
}

void ReportUntaken(std::string_view what, const Untaken& untaken) {
    Log::Error(fmt::format("{} was not taken in whole: {}", what, untaken.Summary()));
}

bool WriteFile(const std::filesystem::path& path, std::string_view text) {
    const std::optional<std::string> error = Disk().WriteAtomically(path, text);
    if (error) {
        Log::Error(*error);
    }
    return !error;
}

// True lets MayOverwrite forget the damaged file, so it may be given only once the copy exists.
// The copy's name is relative to the folder of the original.
bool KeepCopy(const std::filesystem::path& path) {
    const FileResult copy = Disk().KeepCopy(path);
    if (copy.error) {
        Log::Error("Can't keep a copy of " + path.string() + ": " + *copy.error);
    } else {
        Log::Warning("Kept " + path.string() + " as " + copy.text);
        if (TheDevice().handOut) {
            TheDevice().handOut(path.parent_path() / copy.text);
        }
    }
    return !copy.error;
}

}  // namespace

void SaveSystem::Data::Members(Record& record) {
    record("componentName", componentName);
    record("guid", guid);
    record("json", json);
}

void SaveSystem::SaveData::Members(Record& record) {
    record("playTime", playTime);
    record.Omissible("version", version);  // The first files had none.
    record("dataList", dataList);
    // Unchecked, a version of -1 would be raised to 1 by HandleMigration and pass for an old file.
    record.Require(version >= 0, "the version is negative");
}

SaveSystem* SaveSystem::Instance() {
    return FindOrCreate<SaveSystem>("SaveSystem");
}

std::filesystem::path SaveSystem::FilePath() {
    return Directory() / "saveData.bin";
}

std::filesystem::path SaveSystem::BackupFilePath() {
    return Directory() / "backup.bin";
}

std::filesystem::path SaveSystem::SkillTreeBackupFilePath() {
    return Directory() / "skillTreeBackup.bin";
}

// While a write failure stands, these requests end here. SaveOnInterval goes past it, and its
// first successful write clears the failure and opens this way again.
void SaveSystem::Save() {
    if (!_writeFailure) {
        Write();
    }
}

void SaveSystem::SaveOnInterval() {
    Write();
}

void SaveSystem::Write() {
    // The flag also stays up while hooks and event handlers run, so a save that one of them asks
    // for can't start inside this one. Without the check for a first load, a fresh game's state
    // could replace the player's file.
    if (_isProcessing || _preventSaving || !_hasLoaded) {
        return;
    }
    // A refusal leaves `_writeFailure` unset, so the next call to Save tries to copy the damaged
    // file again.
    if (!MayOverwrite(FilePath())) {
        onSaveFailed.Raise();
        return;
    }
    _isProcessing = true;
    const std::string text = GetSaveDataJson();
    if (std::optional<std::string> error = Disk().WriteAtomically(FilePath(), text)) {
        if (error != _writeFailure) {
            Log::Error(*error);
        }
        _writeFailure = std::move(error);
        onSaveFailed.Raise();
    } else {
        // The exchange clears the failure and tells whether there was one, so the message comes
        // only with the first success after it.
        if (std::exchange(_writeFailure, std::nullopt)) {
            Log::Info("The game is saved again");
        }
        onSavedLocal.Raise(text);
    }
    // The settings go with the game, so that a killed program keeps both, the accepted terms among them.
    Preferences().Flush();
    _isProcessing = false;
}

std::string SaveSystem::GetSaveDataJson() {
    SaveData envelope{.version = version};
    for (const SaveComponent* component : ActiveSaveComponents()) {
        envelope.dataList.push_back(
            {component->GetObject().Name(), component->GuidString(), component->onSave ? component->onSave() : ""});
    }
    envelope.playTime = TimeSpan::FromSeconds(playTime);  // Only now: one of the hooks brings it up to date.
    return ToJson(std::move(envelope), true);
}

// The load events are raised before the flag falls, so a save requested by their handlers is
// dropped. `_hasLoaded` is set even if no file was found or reading failed, since a new game must
// be able to save.
void SaveSystem::ProcessSaveData() {
    _isProcessing = true;
    _foundDamage = false;
    if (Disk().Exists(FilePath())) {
        LoadFile(FilePath());
    } else if (Disk().Exists(BackupFilePath())) {
        // The backup stands in for a missing main file only. A main file that exists but is
        // damaged doesn't lead here.
        Log::Info("Started loading local backup data");
        LoadFile(BackupFilePath());
    } else {
        Log::Warning("No data loaded.");
    }
    onDataPassed.Raise();
    onDataProcessed.Raise();
    _isProcessing = false;
    _hasLoaded = true;
}

void SaveSystem::LoadFile(const std::filesystem::path& path) {
    Untaken untaken;
    std::optional<SaveData> envelope = ReadLocalFile(path, untaken);
    // Must be read before HandleMigration counts the envelope's version up. Afterwards a file of
    // version 1 would look like version 3 and be judged by the strict rules.
    const int written = envelope ? envelope->version : version;
    // Every version wrote the same envelope; a later one may change it.
    const bool envelopeWhole = written > version || untaken.IsEmpty();
    if (!envelopeWhole) {
        ReportUntaken(path.filename().string(), untaken);
    }
    const bool migrated = envelope && HandleMigration(*envelope);
    // Runs even if a migration failed, so the other records still reach their classes. The check
    // for a whole file applies to version 3 alone: 1 and 2 were just upgraded, and 4 may hold what
    // this version doesn't know.
    const bool passed = envelope && PassDataToSaveComponents(*envelope, written == version);
    if (!migrated || !passed || !envelopeWhole) {
        FoundDamageIn(path);
    }
}

std::optional<SaveSystem::SaveData> SaveSystem::ReadLocalFile(const std::filesystem::path& path, Untaken& untaken) {
    const FileResult file = Disk().Read(path);
    // Being optional, it can stay empty without an error when the file reads null, which keeps
    // that case apart from an unreadable file.
    std::optional<SaveData> envelope;
    if (const std::optional<std::string> error = file.error ? file.error : FromJson(file.text, envelope, untaken)) {
        Log::Error(*error);
        WarnUnreadable(path);
        return std::nullopt;
    }
    if (!envelope) {
        Log::Warning("No data loaded.");  // No entries and no version: nothing to judge.
        // Version 4 makes LoadFile treat the empty envelope like a later version's file: no
        // migration runs, and the missing records are not damage.
        return SaveData{.version = version + 1};
    }
    return envelope;
}

bool SaveSystem::HandleMigration(SaveData& envelope) {
    bool intact = true;
    // Version 0, a file without the key, has the form of version 1.
    for (envelope.version = std::max(envelope.version, 1); envelope.version < version; ++envelope.version) {
        // All components take one step before any takes the next: a file of version 1 runs the 1
        // to 2 hooks and then the 2 to 3 hooks, one of version 2 only the latter, and a later one
        // none.
        for (const SaveComponent* component : ActiveSaveComponents()) {
            const auto& hook = envelope.version == 1 ? component->onMigrate_1_2 : component->onMigrate_2_3;
            // Unlike `&&`, this still calls the function after an earlier failure, so one bad
            // record doesn't leave the others in the old form.
            intact &= MigrateSaveData(*component, hook, envelope);
        }
    }
    return intact;
}

/// With `whole`, the envelope must hold one record for each saving class, and each must be taken in whole.
bool SaveSystem::PassDataToSaveComponents(const SaveData& envelope, bool whole) {
    // The keys are views of the GUIDs in the envelope, which must stay unchanged while the map is
    // in use. Of two entries with one GUID, the map keeps the first.
    std::unordered_map<std::string_view, const Data*> entries;
    Untaken left;
    for (const Data& entry : envelope.dataList) {
        if (!entries.emplace(entry.guid, &entry).second) {
            left.Note(fmt::format("a second record {} of {}", entry.guid, entry.componentName));
        }
    }
    bool intact = true;
    for (const SaveComponent* component : ActiveSaveComponents()) {
        const std::string& name = component->GetObject().Name();
        const auto entry = entries.find(component->GuidString());
        // Without an entry the load hook isn't called at all, whereas an entry with an empty text
        // does reach it.
        if (entry == entries.end() || !component->onLoad) {
            if (component->onLoad) {
                left.Note("no record of " + name);
            }
            continue;
        }
        // An empty text is no record: the eternal armor has none while it is locked.
        const std::string& json = entry->second->json;
        // Erasing marks the record as taken; what remains in the map is reported below. `json`
        // stays valid, because it refers to the envelope and not to the map.
        entries.erase(entry);
        Untaken untaken;
        if (const std::optional<std::string> error = component->onLoad(json, whole ? &untaken : nullptr)) {
            Log::Error("The record of " + name + " can't be read: " + *error);
            intact = false;
        } else if (!untaken.IsEmpty()) {
            ReportUntaken("The record of " + name, untaken);
            intact = false;
        }
    }
    for (const auto& [guid, entry] : entries) {
        left.Note(fmt::format("a record {} of {} that nothing takes", guid, entry->componentName));
    }
    if (whole && !left.IsEmpty()) {
        ReportUntaken("The list of records", left);
    }
    return intact && (!whole || left.IsEmpty());
}

void SaveSystem::FoundDamageIn(const std::filesystem::path& path) {
    _foundDamage = true;
    if (std::ranges::find(_damagedFiles, path) == _damagedFiles.end()) {
        _damagedFiles.push_back(path);
    }
    // Called for the copy it makes, before the listeners hear of the damage. If the copy fails,
    // the path stays listed and the next write tries again.
    MayOverwrite(path);
    onDamageFound.Raise();
}

/// Keeps what it can of the damaged files first.
bool SaveSystem::MayOverwrite(const std::filesystem::path& path) {
    // Tries every listed file, not just `path`, and drops those that are gone or copied. Only its
    // own entry blocks a path: an uncopied backup.bin doesn't stop a write to saveData.bin.
    std::erase_if(_damagedFiles,
                  [](const std::filesystem::path& damaged) { return !Disk().Exists(damaged) || KeepCopy(damaged); });
    return std::ranges::find(_damagedFiles, path) == _damagedFiles.end();
}

void SaveSystem::CreateSkillTreeBackup() {
    const SaveComponent* tree = WorldTreeSaveComponent();
    if (tree && tree->onSave && MayOverwrite(SkillTreeBackupFilePath())) {
        WriteFile(SkillTreeBackupFilePath(), tree->onSave());
    }
}

void SaveSystem::LoadSkillTreeBackup() {
    const std::filesystem::path path = SkillTreeBackupFilePath();
    const SaveComponent* tree = WorldTreeSaveComponent();
    if (!tree || !Disk().Exists(path)) {
        Log::Info("Skill Tree backup file does not exist.");
        return;
    }
    // The backup is the tree's record as this version writes it: what can be taken of it is, and the rest is damage.
    Untaken untaken;
    const FileResult file = Disk().Read(path);
    const std::optional<std::string> error = file.error ? file.error : tree->onLoad(file.text, &untaken);
    if (error || !untaken.IsEmpty()) {
        error ? Log::Error(*error) : ReportUntaken(path.filename().string(), untaken);
        WarnUnreadable(path);
        FoundDamageIn(path);
    }
    // Only an unreadable backup stops here. One with parts left over is reported as damaged above
    // and still applied.
    if (error) {
        return;
    }
    // This path raises neither load event, so the tree is told directly.
    WorldTreeController::Instance()->ApplyLoadedData();
    Log::Info("Loaded skill tree backup data");
}

// The running game keeps its state, so a later save writes the file anew unless PreventSaving has
// been called.
void SaveSystem::DeleteSaveFile() {
    PlayerPreferences::DeleteAllPreferences();
    if (const std::optional<std::string> error = Disk().Remove(FilePath())) {
        Log::Error(*error);
    }
}

}  // namespace soulstride
