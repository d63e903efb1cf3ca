#pragma once

// Texts live in `assets/text/<locale>/<feature>.json`, as {"Translation Table": {"Area/Key": "text"}}. A text takes
// numbered ("{0}") and named ("{value}") arguments, and picks a form by a count with "{0:day|days}".

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Event.h"

namespace soulstride {

class PreferenceStore;
struct Device;

inline constexpr std::string_view MAIN_TABLE = "Translation Table";

/// `{12}` or `{text}` is a numbered argument, `Named("value", text)` a named one.
struct TextArgument {
    TextArgument(std::string text) : value(std::move(text)) {}
    TextArgument(const char* text) : value(text) {}
    TextArgument(int number) : value(std::to_string(number)) {}

    std::string value;
    std::string name;
};

inline TextArgument Named(std::string name, TextArgument argument) {
    argument.name = std::move(name);
    return argument;
}

class Localization final {
public:
    using Table = std::map<std::string, std::string, std::less<>>;
    using Tables = std::map<std::string, Table, std::less<>>;

    /// Starts in the stored locale; with none stored, in the first of the device's languages that the game has, or
    /// else in English. Only a choice of the player's is stored.
    Localization(const std::filesystem::path& folder, PreferenceStore& preferences,
                 const std::vector<std::string>& deviceLanguages = {});

    const std::string& Locale() const { return _locale; }
    /// Selects and stores the locale at once, unless the game doesn't have it.
    void SelectLocale(const std::string& code);
    /// A missing key logs a warning and stands in for its text.
    std::string Get(std::string_view table, std::string_view key, const std::vector<TextArgument>& arguments) const;
    const std::map<std::string, Tables>& AllLocales() const { return _locales; }

    Event<> onLocaleChanged;

private:
    PreferenceStore& _preferences;
    std::map<std::string, Tables> _locales;
    std::string _locale = "en";
};

Localization& Texts();

/// For a program that doesn't start its game: a text of the main table in the player's language, read from the shipped
/// texts and the stored settings without writing anything.
std::string LocalizeBeforeStart(const Device& device, std::string_view key);

/// The text of a key in the main table, in the selected language.
inline std::string Localize(std::string_view key, const std::vector<TextArgument>& arguments = {}) {
    return Texts().Get(MAIN_TABLE, key, arguments);
}

}  // namespace soulstride
