#include "engine/text/Localization.h"

#include <fmt/format.h>

#include "engine/data/Preferences.h"
#include "engine/data/ShippedFiles.h"
#include "engine/scene/Log.h"
#include "platform/Application.h"

namespace soulstride {

namespace {

const std::string LOCALE_KEY = "selected-locale";

void Merge(const std::filesystem::path& file, Localization::Tables& tables) {
    std::map<std::string, std::map<std::string, std::string>> read;
    ReadShippedJson(
        file, [&read](Record& record) { record.Value(read); }, true);
    for (const auto& [table, entries] : read) {
        for (const auto& [key, text] : entries) {
            const auto [entry, isNew] = tables[table].emplace(key, text);
            if (!isNew && entry->second != text) {
                Log::Warning(fmt::format("{}: the text {} is already defined differently", file.string(), key));
            }
        }
    }
}

const TextArgument* FindArgument(std::string_view name, const std::vector<TextArgument>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (name == arguments[i].name || name == std::to_string(i)) {
            return &arguments[i];
        }
    }
    return nullptr;
}

/// `field` is what stands between the braces.
std::string Substitute(std::string_view field, const std::vector<TextArgument>& arguments) {
    const std::size_t colon = field.find(':');
    const TextArgument* argument = FindArgument(field.substr(0, colon), arguments);
    if (!argument) {
        return fmt::format("{{{}}}", field);
    }
    const std::size_t bar = field.find('|');
    if (colon == std::string_view::npos || bar == std::string_view::npos) {
        return argument->value;
    }
    return std::string(argument->value == "1" ? field.substr(colon + 1, bar - colon - 1) : field.substr(bar + 1));
}

std::string Expand(std::string_view text, const std::vector<TextArgument>& arguments) {
    std::string result;
    for (;;) {
        const std::size_t open = text.find('{');
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            return result.append(text);
        }
        result.append(text.substr(0, open)).append(Substitute(text.substr(open + 1, close - open - 1), arguments));
        text.remove_prefix(close + 1);
    }
}

}  // namespace

Localization::Localization(const std::filesystem::path& folder, PreferenceStore& preferences)
    : _preferences(preferences) {
    for (const auto& file : ListShippedJson(folder)) {
        Merge(file, _locales[file.parent_path().filename().string()]);
    }
    if (const std::string stored = _preferences.GetString(LOCALE_KEY); _locales.contains(stored)) {
        _locale = stored;
    }
}

void Localization::SelectLocale(const std::string& code) {
    if (!_locales.contains(code)) {
        return;
    }
    _preferences.SetString(LOCALE_KEY, code);
    _preferences.Flush();
    if (std::exchange(_locale, code) != code) {
        onLocaleChanged.Raise();
    }
}

std::string LocalizeBeforeStart(const Device& device, std::string_view key) {
    const std::string chosen = PreferenceStore::Peek(*device.files, device.dataFolder / PREFERENCES_FILE, LOCALE_KEY);
    Localization::Tables tables, english;
    // Only a language that ships is taken, so that the stored text never names another folder.
    for (const auto& file : ListShippedJson(device.assetFolder / "text")) {
        const std::string locale = file.parent_path().filename().string();
        if (locale == chosen || locale == "en") {
            Merge(file, locale == chosen ? tables : english);
        }
    }
    if (tables.empty()) {
        tables = std::move(english);
    }
    if (const auto table = tables.find(MAIN_TABLE); table != tables.end()) {
        if (const auto entry = table->second.find(key); entry != table->second.end()) {
            return entry->second;
        }
    }
    return std::string(key);
}

std::string Localization::Get(std::string_view table, std::string_view key,
                              const std::vector<TextArgument>& arguments) const {
    if (const auto tables = _locales.find(_locale); tables != _locales.end()) {
        if (const auto entries = tables->second.find(table); entries != tables->second.end()) {
            if (const auto entry = entries->second.find(key); entry != entries->second.end()) {
                return Expand(entry->second, arguments);
            }
        }
    }
    Log::Warning(fmt::format("Missing translation ({}): {}", _locale, key));
    return std::string(key);
}

}  // namespace soulstride
