#pragma once

// The one place where the player's progress meets the disk. A save gathers a record from every active `SaveComponent`
// and replaces the file as a whole. A load upgrades an old file, hands the records out and raises the two load events.
//
// Nothing that the player had is ever overwritten unread: a file that can't be loaded in full is first copied aside.
// A file of this version is loaded in full only if every record in it was taken whole: an entry that nothing takes, a
// saving class without an entry, and a record with a key that its class doesn't know, a member missing or a null for a
// value are damage, since every build of this version writes none of them. An older file is held to what its version
// wrote, and a later version's may have more or less than this one knows of.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/TimeValues.h"
#include "engine/scene/Component.h"

namespace soulstride {

class Record;
class SaveComponent;
class Untaken;

class SaveSystem final : public Component {
public:
    static constexpr int version = 3;

    /// One saving object's entry.
    struct Data {
        std::string componentName;
        std::string guid;
        std::string json;

        void Members(Record& record);
    };

    /// The file's envelope.
    struct SaveData {
        TimeSpan playTime;
        int version = 0;
        std::vector<Data> dataList;

        void Members(Record& record);
    };

    /// Made on first use.
    static SaveSystem* Instance();

    /// Every save component was offered its entry; raised by every load, with or without a file.
    Event<> onDataPassed;
    /// Follows `onDataPassed`, for work that needs other classes' loaded state.
    Event<> onDataProcessed;
    /// The file was written, with this text.
    Event<const std::string&> onSavedLocal;
    /// A file was found that could not be read in full, and it has been kept aside if it could be.
    Event<> onDamageFound;
    /// A save was due but the file could not be written.
    Event<> onSaveFailed;
    /// Lifetime seconds of active play, handed over by the statistics' save hook.
    double playTime = 0;

    /// Dropped, not queued, before the first load, during a save or load, and while saving is prevented. After a write
    /// that failed, only the auto-save tries again: a full disk is not written to at every kill.
    void Save();
    /// The auto-save's request, once an interval.
    void SaveOnInterval();
    /// The load.
    void ProcessSaveData();
    /// The text that a save writes. It runs every save hook.
    std::string GetSaveDataJson();
    /// Whether the last load, or the world tree's backup, found a file that could not be read in full.
    bool FoundDamage() const { return _foundDamage; }
    bool IsProcessing() const { return _isProcessing; }
    void PreventSaving() { _preventSaving = true; }
    void AllowSaving() { _preventSaving = false; }

    void CreateSkillTreeBackup();
    void LoadSkillTreeBackup();
    /// Deletes the preferences too.
    void DeleteSaveFile();

    static std::filesystem::path FilePath();
    static std::filesystem::path BackupFilePath();
    static std::filesystem::path SkillTreeBackupFilePath();

private:
    void LoadFile(const std::filesystem::path& path);
    // These three give nothing, or false, if something was unreadable or, where it matters, not taken whole.
    static std::optional<SaveData> ReadLocalFile(const std::filesystem::path& path, Untaken& untaken);
    static bool HandleMigration(SaveData& envelope);
    static bool PassDataToSaveComponents(const SaveData& envelope, bool whole);
    void FoundDamageIn(const std::filesystem::path& path);
    bool MayOverwrite(const std::filesystem::path& path);
    void Write();

    bool _isProcessing = false;
    bool _preventSaving = false;
    bool _hasLoaded = false;
    bool _foundDamage = false;
    /// Files that could not be loaded in full, until a copy of each is safe.
    std::vector<std::filesystem::path> _damagedFiles;
    /// Why the last save could not be written; logged once, and again only when it changes.
    std::optional<std::string> _writeFailure;
};

}  // namespace soulstride
