#include "core/save/SaveSystem.h"

#include <algorithm>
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

std::vector<SaveComponent*> ActiveSaveComponents() {
    std::vector<SaveComponent*> components = FindAll<SaveComponent>();
    std::erase_if(components, [](const SaveComponent* component) { return !component->GetObject().IsActive(); });
    return components;
}

SaveComponent* WorldTreeSaveComponent() {
    const auto* tree = WorldTreeController::Instance();
    return tree ? tree->GetObject().Get<SaveComponent>() : nullptr;
}

const SaveSystem::Data* FindEntry(const SaveSystem::SaveData& envelope, const SaveComponent& component) {
    const auto entry = std::ranges::find(envelope.dataList, component.GuidString(), &SaveSystem::Data::guid);
    return entry == envelope.dataList.end() ? nullptr : &*entry;
}

/// A record that the hook can't read becomes no record, and the result is false.
bool MigrateSaveData(const SaveComponent& component, const SaveComponent::Migration& hook,
                     SaveSystem::SaveData& envelope) {
    if (!hook) {
        return true;
    }
    const SaveSystem::Data* first = FindEntry(envelope, component);
    const std::optional<std::string> migrated = hook(first ? first->json : "");
    for (SaveSystem::Data& entry : envelope.dataList) {
        if (entry.guid == component.GuidString()) {
            entry.json = migrated.value_or("");
        }
    }
    if (first && !migrated) {
        Log::Error("The old record of " + component.GetObject().Name() + " can't be upgraded");
    }
    return !first || migrated;
}

void WarnUnreadable(const std::filesystem::path& path) {
    Log::Warning("Error reading filePath: " + path.string());
}

bool WriteFile(const std::filesystem::path& path, std::string_view text) {
    const std::optional<std::string> error = Disk().WriteAtomically(path, text);
    if (error) {
        Log::Error(*error);
    }
    return !error;
}

bool KeepCopy(const std::filesystem::path& path) {
    const FileResult copy = Disk().KeepCopy(path);
    if (copy.error) {
        Log::Error("Can't keep a copy of " + path.string() + ": " + *copy.error);
    } else {
        Log::Warning("Kept " + path.string() + " as " + copy.text);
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
    record("version", version);
    record("dataList", dataList);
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

void SaveSystem::Save() {
    if (!_writeFailure) {
        Write();
    }
}

void SaveSystem::SaveOnInterval() {
    Write();
}

void SaveSystem::Write() {
    if (_isProcessing || _preventSaving || !_hasLoaded) {
        return;
    }
    if (!KeepDamagedFile()) {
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

void SaveSystem::ProcessSaveData() {
    _isProcessing = true;
    _foundDamage = false;
    if (Disk().Exists(FilePath())) {
        LoadFile(FilePath());
    } else if (Disk().Exists(BackupFilePath())) {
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
    std::optional<SaveData> envelope = ReadLocalFile(path);
    const bool migrated = envelope && HandleMigration(*envelope);
    const bool passed = envelope && PassDataToSaveComponents(*envelope);
    if (!migrated || !passed) {
        _foundDamage = true;
        _damagedFile = path;
        KeepDamagedFile();
    }
}

std::optional<SaveSystem::SaveData> SaveSystem::ReadLocalFile(const std::filesystem::path& path) {
    const FileResult file = Disk().Read(path);
    std::optional<SaveData> envelope;
    if (const std::optional<std::string> error = file.error ? file.error : FromJson(file.text, envelope)) {
        Log::Error(*error);
        WarnUnreadable(path);
        return std::nullopt;
    }
    if (!envelope) {
        Log::Warning("No data loaded.");
    }
    return envelope.value_or(SaveData{.version = version});
}

bool SaveSystem::HandleMigration(SaveData& envelope) {
    bool intact = true;
    // Version 0, a file without the key, has the form of version 1.
    for (envelope.version = std::max(envelope.version, 1); envelope.version < version; ++envelope.version) {
        for (const SaveComponent* component : ActiveSaveComponents()) {
            const auto& hook = envelope.version == 1 ? component->onMigrate_1_2 : component->onMigrate_2_3;
            intact &= MigrateSaveData(*component, hook, envelope);
        }
    }
    return intact;
}

bool SaveSystem::PassDataToSaveComponents(const SaveData& envelope) {
    bool intact = true;
    for (const SaveComponent* component : ActiveSaveComponents()) {
        const Data* entry = FindEntry(envelope, *component);
        if (!entry || !component->onLoad) {
            continue;
        }
        if (const std::optional<std::string> error = component->onLoad(entry->json)) {
            Log::Error("The record of " + component->GetObject().Name() + " can't be read: " + *error);
            intact = false;
        }
    }
    return intact;
}

/// Returns whether the save file may be overwritten.
bool SaveSystem::KeepDamagedFile() {
    if (_damagedFile && (!Disk().Exists(*_damagedFile) || KeepCopy(*_damagedFile))) {
        _damagedFile.reset();
    }
    return _damagedFile != FilePath();
}

void SaveSystem::CreateSkillTreeBackup() {
    if (const SaveComponent* tree = WorldTreeSaveComponent(); tree && tree->onSave) {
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
    if (const FileResult file = Disk().Read(path); file.error || tree->onLoad(file.text)) {
        WarnUnreadable(path);
        return;
    }
    WorldTreeController::Instance()->ApplyLoadedData();
    Log::Info("Loaded skill tree backup data");
}

void SaveSystem::DeleteSaveFile() {
    PlayerPreferences::DeleteAllPreferences();
    if (const std::optional<std::string> error = Disk().Remove(FilePath())) {
        Log::Error(*error);
    }
}

}  // namespace soulstride
