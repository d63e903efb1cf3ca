#pragma once

// A save record or data asset lists its members once, and the list serves reading and writing alike:
//
//   struct SaveData {
//       int level = 1;
//       std::map<WorldName, LargeNumber> best;
//
//       void Members(Record& record) {
//           record("level", level);
//           record("best", best);
//           record.Require(level >= 1, "the level is below 1");
//       }
//   };
//
// A member can be a bool, a number, a text, an enumeration (written as its number; read from that or from its name), a
// Vec2 ([x, y]), another record, anything with `ToText` and `FromText`, or a vector, map or optional (null) of these.
// Reading ignores unknown keys and leaves missing members as they are; a value of the wrong kind fails the whole read.
// A read can also account for what it took: every key that it didn't know, every member that it had to do without and
// every null that stood where a value belongs is noted in `Untaken`, and the read goes on as if they weren't there. A
// save of this version has none of these; an older file, or a later version's, may.

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Enums.h"
#include "platform/Geometry.h"

namespace soulstride {

/// What a read left of a text that it could read: keys that it didn't know, members that were missing, nulls in the
/// place of values.
class Untaken final {
public:
    void Note(std::string what);
    bool IsEmpty() const { return _count == 0; }
    std::size_t Count() const { return _count; }
    /// The first few, and how many more there are.
    std::string Summary() const;

private:
    static constexpr std::size_t KEPT = 5;

    std::vector<std::string> _first;
    std::size_t _count = 0;
};

class Record final {
public:
    using Visit = std::function<void(Record&)>;

    /// Compact JSON, or with `indented` one member a line at two blanks a level.
    static std::string Write(const Visit& visit, bool indented);
    /// Returns what is wrong with the text, or nothing. With `strict`, an unknown key is wrong too. With `untaken`,
    /// whatever of the text was left is noted there.
    static std::optional<std::string> Read(std::string_view json, const Visit& visit, bool strict,
                                           Untaken* untaken = nullptr);

    template <class T>
    void operator()(std::string_view key, T& member) {
        if (BeginMember(key)) {
            Value(member);
            EndChild();
        }
    }

    /// A member that is written, but worked out anew instead of read.
    template <class T>
    void Derived(std::string_view key, T value) {
        if (!IsReading()) {
            (*this)(key, value);
        } else if (BeginMember(key)) {
            EndChild();
        }
    }

    /// A member that a text may lack without anything being amiss: older versions didn't write it.
    template <class T>
    void Omissible(std::string_view key, T& member) {
        if (!IsReading() || Contains(key)) {
            (*this)(key, member);
        }
    }

    bool IsReading() const { return _output == nullptr; }
    /// While reading: whether the current object has this key with a value other than null.
    bool Has(std::string_view key) const;
    /// While reading: the current object's keys, in the order of the text.
    std::vector<std::string> Keys() const;
    /// While reading: fails the read unless the condition holds.
    void Require(bool condition, std::string_view otherwise);
    /// While reading: notes that the value under the current object's key, readable as it is, can't be taken.
    void Leave(std::string_view key);

    void Value(bool& value);
    void Value(int& value);
    void Value(std::int64_t& value);
    /// Not-a-number and the infinities are written as texts, and refused when read.
    void Value(float& value);
    void Value(double& value);
    /// Null reads as the empty text.
    void Value(std::string& value);
    void Value(Vec2& value);
    /// [x, y, width, height]
    void Value(Rect& value);

    template <class T>
    void Value(T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            EnumValue(number, EnumNames<T>());
            value = static_cast<T>(number);
        } else if constexpr (requires { value.Members(*this); }) {
            if (BeginObject()) {
                value.Members(*this);
                EndObject();
            }
        } else if constexpr (requires { value.Elements(*this); }) {
            value.Elements(*this);  // A type with a form of its own, such as a short array.
        } else {
            TextValue(value);
        }
    }

    template <class T>
    void Value(std::optional<T>& value) {
        if (IsReading()) {
            value = IsNull() ? std::nullopt : std::optional<T>(std::in_place);
        }
        value ? Value(*value) : WriteNull();
    }

    template <class T>
    void Value(std::vector<T>& values) {
        const std::size_t count = BeginArray(values.size());
        if (IsReading()) {
            values.clear();  // Grown as the elements are read, so that a long list of wrong ones costs nothing.
        }
        for (std::size_t i = 0; i < count && !_error; ++i) {
            if (IsReading()) {
                values.emplace_back();
            }
            Element(i, values[i]);
        }
        EndArray();
    }

    template <class Key, class T>
    void Value(std::map<Key, T>& values) {
        if (!BeginObject()) {
            return;
        }
        if (IsReading()) {
            values.clear();
            for (const std::string& key : Keys()) {
                if (_error) {
                    break;
                }
                (*this)(key, values[ParseKey<Key>(key)]);
            }
        } else {
            for (auto& [key, value] : values) {
                (*this)(KeyText(key), value);
            }
        }
        EndObject();
    }

    /// For `Elements`: opens an array, of `size` elements when writing, and returns how many it has.
    std::size_t BeginArray(std::size_t size);
    template <class T>
    void Element(std::size_t index, T& value) {
        BeginElement(index);
        Value(value);
        EndChild();
    }
    void EndArray();

private:
    /// A value on the way from the root to the one being read.
    struct Level {
        const nlohmann::ordered_json* node;
        std::string key;
        /// Where the next member is looked for first: most are read in the order of the text.
        std::size_t next = 0;
        /// Which members were read, when unknown keys matter.
        std::vector<bool> taken{};
        std::size_t takenCount = 0;
    };

    Record() = default;

    template <class T>
    void TextValue(T& value) {
        std::string text = IsReading() ? std::string() : value.ToText();
        Value(text);
        if (IsReading()) {
            const std::optional<T> parsed = T::FromText(text);
            Require(parsed.has_value(), "not in the expected form");
            value = parsed.value_or(value);
        }
    }

    template <class Key>
    Key ParseKey(const std::string& text) {
        if constexpr (std::is_enum_v<Key>) {
            return static_cast<Key>(ParseEnum(text, EnumNames<Key>()));
        } else if constexpr (std::is_integral_v<Key>) {
            return ParseInteger(text);
        } else {
            return text;
        }
    }

    template <class Key>
    static std::string KeyText(const Key& key) {
        if constexpr (std::is_enum_v<Key>) {
            return std::string(EnumName(key));
        } else if constexpr (std::is_integral_v<Key>) {
            return std::to_string(key);
        } else {
            return key;
        }
    }

    void FixedArray(std::initializer_list<float*> numbers);
    const nlohmann::ordered_json& Node() const { return *_levels.back().node; }
    bool Contains(std::string_view key) const;
    std::string Path() const;
    const nlohmann::ordered_json* FindMember(std::string_view key);
    bool IsNull() const;
    int ParseEnum(const std::string& text, std::span<const std::string_view> names);
    int ParseInteger(const std::string& text);
    void EnumValue(int& value, std::span<const std::string_view> names);
    bool BeginObject();
    void EndObject();
    bool BeginMember(std::string_view key);
    void BeginElement(std::size_t index);
    void EndChild();
    void WriteNull();
    void WriteOpening(char bracket);
    void WriteClosing(char bracket);
    void WriteSeparator();

    std::vector<Level> _levels;
    std::optional<std::string> _error;
    bool _strict = false;
    Untaken* _untaken = nullptr;

    std::string* _output = nullptr;
    int _depth = 0;
    bool _indented = false;
    bool _firstInContainer = true;
};

template <class T>
std::string ToJson(T value, bool indented = false) {
    return Record::Write([&value](Record& record) { record.Value(value); }, indented);
}

/// Returns what is wrong with the text, or nothing. After an error `value` is half read: throw it away.
template <class T>
[[nodiscard]] std::optional<std::string> FromJson(std::string_view json, T& value, bool strict = false) {
    return Record::Read(
        json, [&value](Record& record) { record.Value(value); }, strict);
}

/// The same, noting in `untaken` whatever of a readable text was left.
template <class T>
[[nodiscard]] std::optional<std::string> FromJson(std::string_view json, T& value, Untaken& untaken) {
    return Record::Read(
        json, [&value](Record& record) { record.Value(value); }, false, &untaken);
}

}  // namespace soulstride
