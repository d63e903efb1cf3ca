/*
 * Loads the shipped texts, chooses the locale to start in and looks texts up with their arguments
 * filled in. A file's parent folder names its locale, and Merge adds the file's entries to that
 * locale's tables. Get passes a found text to Expand, which hands each braced field to Substitute.
 * LocalizeBeforeStart works without a Localization object, merges the chosen locale alone and
 * returns the text with its fields unexpanded.
 */
#include "engine/text/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/data/Preferences.h"
#include "engine/data/ShippedFiles.h"
#include "engine/scene/Log.h"
#include "platform/Application.h"

namespace soulstride {

namespace {

const std::string LOCALE_KEY = "selected-locale";
const std::string FALLBACK_LOCALE = "en";

/// The stored choice if the game has it; otherwise the first of the device's languages that it has, by the language
/// alone ("de-AT" and "de_DE" are "de"); otherwise English.
template <class Has>
std::string StartingLocale(const std::string& stored, const std::vector<std::string>& deviceLanguages, Has has) {
    if (has(stored)) {
        return stored;
    }
    for (const std::string& language : deviceLanguages) {
        // A language without a separator is kept whole, because substr takes npos as "up to the
        // end".
        std::string code = language.substr(0, language.find_first_of("-_"));
        // The parameter is an unsigned char because tolower is undefined for the negative values
        // that a plain char may hold.
        std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::tolower(c); });
        if (has(code)) {
            return code;
        }
    }
    // This is returned without asking `has`, so the game must ship this locale; without it, Get
    // would find no tables and return the bare keys.
    return FALLBACK_LOCALE;
}

void Merge(const std::filesystem::path& file, Localization::Tables& tables) {
    std::map<std::string, std::map<std::string, std::string>> read;
    ReadShippedJson(
        file, [&read](Record& record) { record.Value(read); }, true);
    for (const auto& [table, entries] : read) {
        for (const auto& [key, text] : entries) {
            // An existing entry is left as it is, so the file merged first wins and a differing
            // later text is only reported. The same text twice passes silently.
            const auto [entry, isNew] = tables[table].emplace(key, text);
            if (!isNew && entry->second != text) {
                Log::Warning(fmt::format("{}: the text {} is already defined differently", file.string(), key));
            }
        }
    }
}

const TextArgument* FindArgument(std::string_view name, const std::vector<TextArgument>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Positions count all arguments, named ones included: if the second is named "value", both
        // "{1}" and "{value}" find it. The result points into `arguments` and lives no longer than
        // that.
        if (name == arguments[i].name || name == std::to_string(i)) {
            return &arguments[i];
        }
    }
    return nullptr;
}

/// `field` is what stands between the braces.
std::string Substitute(std::string_view field, const std::vector<TextArgument>& arguments) {
    // For "0:day|days" the argument is looked up as "0". Its value "1" picks "day"; any other
    // text, "0" and "1.0" included, picks "days".
    const std::size_t colon = field.find(':');
    const TextArgument* argument = FindArgument(field.substr(0, colon), arguments);
    if (!argument) {
        // An unknown field goes back into the text with its braces. Doubled braces in the format
        // string stand for single ones.
        return fmt::format("{{{}}}", field);
    }
    const std::size_t bar = field.find('|');
    // Without both a colon and a bar there are no two forms to choose from, so the value itself is
    // used.
    if (colon == std::string_view::npos || bar == std::string_view::npos) {
        return argument->value;
    }
    return std::string(argument->value == "1" ? field.substr(colon + 1, bar - colon - 1) : field.substr(bar + 1));
}

std::string Expand(std::string_view text, const std::vector<TextArgument>& arguments) {
    std::string result;
    for (;;) {
        const std::size_t open = text.find('{');
        // With no opening brace, `open` is npos and this search fails as well, so one test covers
        // both cases. An opening brace that is never closed leaves the rest of the text unchanged.
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            return result.append(text);
        }
        result.append(text.substr(0, open)).append(Substitute(text.substr(open + 1, close - open - 1), arguments));
        // Scanning goes on behind the field in the source text, so braces within an argument's
        // value are not expanded in turn.
        text.remove_prefix(close + 1);
    }
}

}  // namespace

Localization::Localization(const std::filesystem::path& folder, PreferenceStore& preferences,
                           const std::vector<std::string>& deviceLanguages)
    : _preferences(preferences) {
    for (const auto& file : ListShippedJson(folder)) {
        Merge(file, _locales[file.parent_path().filename().string()]);
    }
    // The files must be merged before this, since a locale counts as available once it has an
    // entry in `_locales`.
    _locale = StartingLocale(_preferences.GetString(LOCALE_KEY), deviceLanguages,
                             [this](const std::string& code) { return _locales.contains(code); });
}

void Localization::SelectLocale(const std::string& code) {
    if (!_locales.contains(code)) {
        return;
    }
    // Stored even if this locale is already selected, because it may have come from the device's
    // languages and not from a stored choice. The event is raised only when the locale changes.
    _preferences.SetString(LOCALE_KEY, code);
    _preferences.Flush();
    if (std::exchange(_locale, code) != code) {
        onLocaleChanged.Raise();
    }
}

std::string LocalizeBeforeStart(const Device& device, std::string_view key) {
    const std::vector<std::filesystem::path> shipped = ListShippedJson(device.assetFolder / "text");
    const auto locale = [](const std::filesystem::path& file) { return file.parent_path().filename().string(); };
    // Only a language that ships is taken, so that the stored text never names another folder.
    const std::string chosen =
        StartingLocale(PreferenceStore::Peek(*device.files, device.dataFolder / PREFERENCES_FILE, LOCALE_KEY),
                       device.languages, [&](const std::string& code) {
                           return std::ranges::any_of(shipped, [&](const auto& file) { return locale(file) == code; });
                       });
    Localization::Tables tables;
    for (const auto& file : shipped) {
        if (locale(file) == chosen) {
            Merge(file, tables);
        }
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
    // A missing locale, table or key all end here, and the arguments are not filled into the
    // returned key.
    Log::Warning(fmt::format("Missing translation ({}): {}", _locale, key));
    return std::string(key);
}

}  // namespace soulstride
