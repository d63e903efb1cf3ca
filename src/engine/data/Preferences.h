#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace soulstride {

class Files;

/// The store's file in the data folder.
inline constexpr const char* PREFERENCES_FILE = "preferences.json";

/// The device's key-value settings. They reach the disk on `Flush`, and when the game is suspended or quits. A setting
/// that is set once, such as a toggle, is flushed as it changes: a killed program writes nothing more.
class PreferenceStore final {
public:
    /// An unreadable file is logged and kept under another name, and the store starts empty.
    PreferenceStore(Files& files, std::filesystem::path file);
    /// One value, read without a store and without writing anything; empty if the file can't tell it.
    static std::string Peek(Files& files, const std::filesystem::path& file, const std::string& key);

    int GetInt(const std::string& key, int fallback) const;
    float GetFloat(const std::string& key, float fallback) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    void DeleteAll();
    /// One small write of the whole store, and only if something changed since the last one.
    void Flush();
    /// Whether the file could not be read, so that the store started empty.
    bool FoundDamage() const { return _foundDamage; }

private:
    Files& _files;
    std::filesystem::path _file;
    std::map<std::string, std::string> _values;
    bool _changed = false;
    std::optional<std::string> _writeFailure;
    /// False while an unreadable file that could not be copied lies in the way.
    bool _mayOverwrite = true;
    bool _foundDamage = false;
};

PreferenceStore& Preferences();

}  // namespace soulstride
