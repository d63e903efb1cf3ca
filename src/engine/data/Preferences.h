#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace soulstride {

class Files;

/// The device's key-value settings. They reach the disk on `Flush`, and when the game is suspended or quits.
class PreferenceStore final {
public:
    /// An unreadable file is logged and kept under another name, and the store starts empty.
    PreferenceStore(Files& files, std::filesystem::path file);

    int GetInt(const std::string& key, int fallback) const;
    float GetFloat(const std::string& key, float fallback) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    void DeleteAll();
    void Flush();

private:
    Files& _files;
    std::filesystem::path _file;
    std::map<std::string, std::string> _values;
    bool _changed = false;
    /// False while an unreadable file that could not be copied lies in the way.
    bool _mayOverwrite = true;
};

PreferenceStore& Preferences();

}  // namespace soulstride
