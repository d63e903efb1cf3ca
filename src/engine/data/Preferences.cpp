#include "engine/data/Preferences.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/data/Record.h"
#include "engine/scene/Log.h"
#include "platform/Files.h"

namespace soulstride {

namespace {

template <class Number>
Number Parse(const std::string& text, Number fallback) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value) ? value : fallback;
}

}  // namespace

PreferenceStore::PreferenceStore(Files& files, std::filesystem::path file) : _files(files), _file(std::move(file)) {
    if (!_files.Exists(_file)) {
        return;
    }
    const FileResult read = _files.Read(_file);
    if (const auto error = read.error ? read.error : FromJson(read.text, _values)) {
        _values.clear();
        _foundDamage = true;
        const FileResult kept = _files.KeepCopy(_file);
        _mayOverwrite = !kept.error;
        Log::Error(fmt::format("Can't read {} ({}). {}", _file.string(), *error,
                               kept.error ? "It is left as it is." : "It is kept as " + kept.text));
    }
}

std::string PreferenceStore::Peek(Files& files, const std::filesystem::path& file, const std::string& key) {
    std::map<std::string, std::string> values;
    const FileResult read = files.Exists(file) ? files.Read(file) : FileResult{{}, "missing"};
    if (read.error || FromJson(read.text, values)) {
        return {};
    }
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    return Parse(GetString(key), fallback);
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    return Parse(GetString(key), fallback);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? fallback : found->second;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    SetString(key, fmt::format("{}", value));
}

void PreferenceStore::SetString(const std::string& key, std::string value) {
    std::string& stored = _values[key];
    _changed = _changed || stored != value;
    stored = std::move(value);
}

void PreferenceStore::DeleteAll() {
    _values.clear();
    _changed = true;
}

void PreferenceStore::Flush() {
    if (!_changed || !_mayOverwrite) {
        return;
    }
    std::optional<std::string> error = _files.WriteAtomically(_file, ToJson(_values, true));
    _changed = error.has_value();
    // Tried again with every change and every save: a failure that lasts is told once.
    if (error && error != _writeFailure) {
        Log::Error("Can't write the preferences: " + *error);
    }
    _writeFailure = std::move(error);
}

}  // namespace soulstride
