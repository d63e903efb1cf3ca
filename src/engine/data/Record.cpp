/*
 * Turns one visiting function into both a JSON writer and a JSON reader, the direction set by
 * whether `_output` points at a string. Writing appends straight to that string, with `_depth` and
 * `_firstInContainer` deciding commas and line breaks. Reading checks the nesting, parses the
 * whole text into a tree, and then lets the visitor walk it through `_levels`, whose last entry is
 * the current value. Begin and end calls must pair up, as they push and pop this shared state. The
 * first failed `Require` is kept in `_error`, and the code after it goes on with fallback values.
 */
#include "engine/data/Record.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace soulstride {

namespace {

using Json = nlohmann::ordered_json;

/// Far more than any record needs. Copying a deeper value, as the parser may, would overflow the stack.
constexpr int DEEPEST_NESTING = 64;

// Counts brackets outside of texts and stops as soon as the limit is passed: 64 open at once are
// accepted, 65 are not. Stray closing brackets make the count too low, but the parser gives up at
// the first of them.
bool IsTooDeep(std::string_view json) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < json.size() && depth <= DEEPEST_NESTING; ++i) {
        const char c = json[i];
        // The character after a backslash is skipped, so that an escaped quote doesn't end the
        // text, while the quote after an escaped backslash does.
        if (inText && c == '\\') {
            ++i;
        } else if (c == '"') {
            inText = !inText;
        } else if (!inText) {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return depth > DEEPEST_NESTING;
}

// The two tables run in parallel: a line feed is at index 4 of the first, and index 4 of the
// second is the letter n.
void AppendQuoted(std::string& output, std::string_view text) {
    constexpr std::string_view ESCAPED = "\"\\\b\f\n\r\t";
    constexpr std::string_view LETTERS = "\"\\bfnrt";
    output += '"';
    for (const char c : text) {
        // Without the cast, bytes from 0x80 on are negative where `char` is signed, and every
        // UTF-8 sequence would be taken for control characters.
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) {
            output += c;
        } else if (const std::size_t index = ESCAPED.find(c); index != std::string_view::npos) {
            output += '\\';
            output += LETTERS[index];
        } else {
            output += fmt::format("\\u{:04x}", c);
        }
    }
    output += '"';
}

// Works on the type as given, so that the float 0.1f is written as 0.1 and not with the digits of
// the nearest double.
template <class Real>
void AppendReal(std::string& output, Real value) {
    // JSON has no number for these. As texts they keep the output valid JSON.
    if (!std::isfinite(value)) {
        AppendQuoted(output, std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
        return;
    }
    const std::string text = fmt::format("{}", value);
    output += text;
    // Keeps a whole value recognizable as a real: 3 becomes 3.0, while 1e+20 stays as it is.
    if (text.find_first_of(".e") == std::string::npos) {
        output += ".0";
    }
}

// Takes 3 and 3.0 alike. The unsigned case comes first because the library counts unsigned numbers
// as integers too, and one above the signed range, such as 9223372036854775808, has to be refused
// and not wrapped.
std::optional<std::int64_t> AsInteger(const Json& node) {
    if (node.is_number_unsigned()) {
        return std::in_range<std::int64_t>(node.get<std::uint64_t>()) ? std::optional(node.get<std::int64_t>())
                                                                      : std::nullopt;
    }
    if (node.is_number_integer()) {
        return node.get<std::int64_t>();
    }
    // A node that isn't a number becomes 0.5, which fails the test for a whole number below. The
    // bound of 2^63 is tested before the cast, which is undefined for larger values.
    const double real = node.is_number() ? node.get<double>() : 0.5;
    return real == std::floor(real) && std::abs(real) < 0x1p63 ? std::optional(static_cast<std::int64_t>(real))
                                                               : std::nullopt;
}

/// Builds the same tree as the library's own parser, in time that grows with the text alone. The library looks each
/// key of an object up among all those before it, so that an object of many keys takes the square of their number.
class TreeBuilder final {
public:
    explicit TreeBuilder(Json& root) : _root(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) { return Put(value); }
    bool string(Json::string_t& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(Json(std::move(value))); }
    bool start_object(std::size_t /*size*/) { return Open(Json::object()); }
    bool start_array(std::size_t /*size*/) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& key);
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& exception) {
        // The false returned here ends the parse, and `Read` hands the message on.
        error = exception.what();
        return false;
    }

    std::optional<std::string> error;

private:
    /// Below this many keys, looking through them is quicker than keeping an index.
    static constexpr std::size_t FEW_KEYS = 8;

    struct Container {
        // Stays valid while the container is open: values go only into the innermost one, so the
        // list that holds this node can't grow and move it before it is closed.
        Json* node;
        /// From the hash of a key to the places of the keys with that hash.
        std::unordered_multimap<std::size_t, std::size_t> keys{};
    };

    // Puts a value where the parse stands and returns its address: the root if nothing is open,
    // the end of an array, or the slot that `key` prepared in an object.
    Json* Place(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Json& parent = *_open.back().node;
        if (parent.is_array()) {
            parent.get_ref<Json::array_t&>().push_back(std::move(value));
            return &parent.get_ref<Json::array_t&>().back();
        }
        *_slot = std::move(value);
        return _slot;
    }
    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json value) {
        // `Place` runs before the push, so the new container is put into its parent and not into
        // itself.
        _open.push_back({Place(std::move(value))});
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    Json& _root;
    /// Where the value of the key just read goes.
    Json* _slot = nullptr;
    // The innermost container is last.
    std::vector<Container> _open;
};

// Finds or adds the member for a key and points `_slot` at it. Up to eight members are searched
// one by one; when the next key arrives, those eight are hashed into the index, which is kept up
// from then on.
bool TreeBuilder::key(Json::string_t& key) {
    Container& object = _open.back();
    auto& members = object.node->get_ref<Json::object_t&>();
    const auto hash = [](std::string_view text) { return std::hash<std::string_view>()(text); };
    // An empty index means that none has been built yet.
    if (object.keys.empty() && members.size() >= FEW_KEYS) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            object.keys.emplace(hash(members.begin()[i].first), i);
        }
    }
    // A repeated key keeps its first place and takes the last value, as with the library's parser.
    std::optional<std::size_t> found;
    const std::size_t keyHash = object.keys.empty() ? 0 : hash(key);
    if (object.keys.empty()) {
        const auto same =
            std::ranges::find(members, key, [](const auto& member) -> const std::string& { return member.first; });
        found = same == members.end() ? std::nullopt : std::optional(static_cast<std::size_t>(same - members.begin()));
    } else {
        // Different keys may share a hash, so the texts are compared as well.
        const auto [first, last] = object.keys.equal_range(keyHash);
        const auto same =
            std::find_if(first, last, [&](const auto& place) { return members.begin()[place.second].first == key; });
        found = same == last ? std::nullopt : std::optional(same->second);
    }
    if (!found) {
        found = members.size();
        // The null holds the place until the value arrives.
        members.emplace_back(key, nullptr);
        if (!object.keys.empty()) {
            object.keys.emplace(keyHash, *found);
        }
    }
    // Taken only after the member was added, as adding may move all the others.
    _slot = &members.begin()[*found].second;
    return true;
}

}  // namespace

void Untaken::Note(std::string what) {
    // Only the first five are kept, so a text with thousands of oddities costs little memory, but
    // all are counted.
    if (_first.size() < KEPT) {
        _first.push_back(std::move(what));
    }
    ++_count;
}

std::string Untaken::Summary() const {
    std::string summary;
    for (const std::string& what : _first) {
        summary += (summary.empty() ? "" : "; ") + what;
    }
    // Seven notes give the five kept ones and then "; and 2 more".
    return _count > _first.size() ? fmt::format("{}; and {} more", summary, _count - _first.size()) : summary;
}

std::string Record::Write(const Visit& visit, bool indented) {
    std::string output;
    Record record;
    record._output = &output;
    record._indented = indented;
    visit(record);
    return output;
}

// The nesting is measured before the parser sees the text. `root` has to outlive the visit,
// because the levels point into it.
std::optional<std::string> Record::Read(std::string_view json, const Visit& visit, bool strict, Untaken* untaken) {
    if (IsTooDeep(json)) {
        return "nested too deeply";
    }
    Json root;
    TreeBuilder builder(root);
    if (!Json::sax_parse(json, &builder)) {
        return builder.error.value_or("not JSON");
    }
    Record record;
    record._strict = strict;
    record._untaken = untaken;
    // The empty key keeps the root out of the paths in messages.
    record._levels.push_back({&root, ""});
    visit(record);
    return record._error;
}

// Doesn't mark the key as taken: one that is only asked for here still counts as unknown in
// `EndObject`.
bool Record::Has(std::string_view key) const {
    if (!IsReading()) {
        return false;
    }
    const auto found = Node().find(key);
    return found != Node().end() && !found->is_null();
}

// Unlike `Has`, this is true for a null, so that `Omissible` passes it on to be read or refused.
bool Record::Contains(std::string_view key) const {
    return IsReading() && Node().is_object() && Node().contains(key);
}

// Joins the keys and indices down to the current value, such as "best.items.3".
std::string Record::Path() const {
    std::string path;
    for (const Level& level : _levels) {
        path += path.empty() ? level.key : "." + level.key;
    }
    return path;
}

// Only the first failure is kept, since later ones may merely follow from it. The path is put
// together only on failure, which keeps the many checks that pass cheap.
void Record::Require(bool condition, std::string_view otherwise) {
    if (condition || !IsReading() || _error) {
        return;
    }
    const std::string path = Path();
    _error = path.empty() ? std::string(otherwise) : fmt::format("{}: {}", path, otherwise);
}

void Record::Leave(std::string_view key) {
    if (_untaken && IsReading()) {
        const std::string path = Path();
        _untaken->Note(fmt::format("{}{}{} is unknown", path, path.empty() ? "" : ".", key));
    }
}

void Record::Value(bool& value) {
    if (!IsReading()) {
        *_output += value ? "true" : "false";
        return;
    }
    Require(Node().is_boolean(), "expected true or false");
    value = Node().is_boolean() && Node().get<bool>();
}

// Goes through the 64-bit form, so that 3000000000 is refused instead of wrapped. The member then
// keeps its old value.
void Record::Value(int& value) {
    std::int64_t wide = value;
    Value(wide);
    Require(std::in_range<int>(wide), "the number is too large");
    value = std::in_range<int>(wide) ? static_cast<int>(wide) : value;
}

void Record::Value(std::int64_t& value) {
    if (!IsReading()) {
        *_output += fmt::format_int(value).c_str();
        return;
    }
    const auto integer = AsInteger(Node());
    Require(integer.has_value(), "expected a whole number");
    value = integer.value_or(value);
}

void Record::Value(float& value) {
    if (!IsReading()) {
        AppendReal(*_output, value);
        return;
    }
    double wide = value;
    Value(wide);
    // The shortest text of the largest float lies a little above it.
    constexpr double LARGEST = std::numeric_limits<float>::max();
    // The margin is about half the gap between floats of this size. 3.4028235e+38 passes, 3.5e+38
    // doesn't.
    Require(std::abs(wide) <= LARGEST * (1 + 0x1p-25), "the number is too large");
    // Brings what lies within the margin back to the largest float before the cast.
    value = static_cast<float>(std::clamp(wide, -LARGEST, LARGEST));
}

void Record::Value(double& value) {
    if (!IsReading()) {
        AppendReal(*_output, value);
        return;
    }
    Require(Node().is_number(), "expected a number");
    value = Node().is_number() ? Node().get<double>() : value;
}

void Record::Value(std::string& value) {
    if (!IsReading()) {
        AppendQuoted(*_output, value);
        return;
    }
    Require(Node().is_string() || Node().is_null(), "expected a text");
    // A null is no error, but the read accounts for it.
    if (_untaken && Node().is_null()) {
        _untaken->Note(Path() + " is null");
    }
    value = Node().is_string() ? Node().get<std::string>() : std::string();
}

void Record::Value(Vec2& value) {
    FixedArray({&value.x, &value.y});
}

void Record::Value(Rect& value) {
    FixedArray({&value.min.x, &value.min.y, &value.size.x, &value.size.y});
}

// Pointers let one loop serve both directions. When reading, a wrong length fails before any
// number is touched; when writing, `BeginArray` returns the size it was given, so it always fits.
void Record::FixedArray(std::initializer_list<float*> numbers) {
    const bool fits = BeginArray(numbers.size()) == numbers.size();
    Require(fits, numbers.size() == 2 ? "expected [x, y]" : "expected four numbers");
    for (std::size_t i = 0; fits && i < numbers.size(); ++i) {
        Element(i, *numbers.begin()[i]);
    }
    EndArray();
}

void Record::EnumValue(int& value, std::span<const std::string_view> names) {
    if (!IsReading()) {
        Value(value);
    } else {
        // A number is turned back into its text, so 2 is looked up as "2".
        value = ParseEnum(Node().is_string() ? Node().get<std::string>() : Node().dump(), names);
    }
}

// Accepts a name or its index. Empty names are gaps: with "A", "" and "C", both "C" and "2" give
// 2, while "1" fails. After a failure the first index that has a name is returned.
int Record::ParseEnum(const std::string& text, std::span<const std::string_view> names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!names[i].empty() && (text == names[i] || text == std::to_string(i))) {
            return static_cast<int>(i);
        }
    }
    Require(false, fmt::format("unknown value {}", text));
    return static_cast<int>(std::ranges::find_if_not(names, &std::string_view::empty) - names.begin());
}

// The whole text must be the number: "-5" is accepted, while "12a", "+5", " 5" and anything beyond
// an int fail the read.
int Record::ParseInteger(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    Require(error == std::errc() && end == text.data() + text.size(), "expected a whole number as the key");
    return value;
}

// For reading only, as `Node` needs a level and there is none while writing.
bool Record::IsNull() const {
    return Node().is_null();
}

// A key repeated in the text appears once, as the tree has one member for it.
std::vector<std::string> Record::Keys() const {
    std::vector<std::string> keys;
    for (const auto& member : Node().items()) {
        keys.push_back(member.key());
    }
    return keys;
}

// On false the caller must skip both the members and `EndObject`.
bool Record::BeginObject() {
    if (!IsReading()) {
        WriteOpening('{');
        return true;
    }
    Require(Node().is_object(), "expected an object");
    return Node().is_object();
}

void Record::EndObject() {
    if (!IsReading()) {
        WriteClosing('}');
        return;
    }
    const Level& level = _levels.back();
    // When every member was taken there is nothing to report, which spares the walk.
    if (!(_strict || _untaken) || level.takenCount == Node().size()) {
        return;
    }
    std::size_t index = 0;
    for (const auto& member : Node().items()) {
        // `taken` stays empty until a first member is read; then every key here is unknown.
        if (level.taken.empty() || !level.taken[index++]) {
            Require(!_strict, "unknown key " + member.key());
            Leave(member.key());
        }
    }
}

std::size_t Record::BeginArray(std::size_t size) {
    if (!IsReading()) {
        WriteOpening('[');
        return size;
    }
    Require(Node().is_array(), "expected a list");
    // A wrong kind counts as empty, so the caller's loop doesn't run.
    return Node().is_array() ? Node().size() : 0;
}

void Record::EndArray() {
    if (!IsReading()) {
        WriteClosing(']');
    }
}

// After false the caller must not call `EndChild`, as no level was pushed. The member then keeps
// the value it had.
bool Record::BeginMember(std::string_view key) {
    if (!IsReading()) {
        WriteSeparator();
        AppendQuoted(*_output, key);
        *_output += _indented ? ": " : ":";
        return true;
    }
    const Json* found = FindMember(key);
    if (!found) {
        if (_untaken && Node().is_object()) {
            const std::string path = Path();
            _untaken->Note(fmt::format("{}{}{} is missing", path, path.empty() ? "" : ".", key));
        }
        return false;
    }
    _levels.push_back({found, std::string(key)});
    return true;
}

/// Looks from where the last member was found on, so that reading in the order of the text takes one step a member.
const Json* Record::FindMember(std::string_view key) {
    Level& level = _levels.back();
    if (!level.node->is_object()) {
        return nullptr;
    }
    const auto& members = level.node->get_ref<const Json::object_t&>();
    const std::size_t size = members.size();
    for (std::size_t step = 0, index = level.next; step < size; ++step, ++index) {
        // Wraps around: with five members and `next` at 3, the order is 3, 4, 0, 1, 2.
        index = index == size ? 0 : index;
        if (members.begin()[index].first != key) {
            continue;
        }
        level.next = index + 1;
        if (_strict || _untaken) {
            level.taken.resize(size);
            // Counts a member once even if it is read twice, so that `EndObject` can compare the
            // count with the size.
            level.takenCount += !level.taken[index];
            level.taken[index] = true;
        }
        return &members.begin()[index].second;
    }
    return nullptr;
}

// When reading, the index must be below the count from `BeginArray`, as the access isn't checked.
// When writing it is ignored, and elements appear in the order of the calls.
void Record::BeginElement(std::size_t index) {
    if (IsReading()) {
        _levels.push_back({&Node()[index], std::to_string(index)});
    } else {
        WriteSeparator();
    }
}

// Writing has nothing to close here, because commas are put before a member and not after it.
void Record::EndChild() {
    if (IsReading()) {
        _levels.pop_back();
    }
}

// An empty optional ends up here in both directions, hence the test.
void Record::WriteNull() {
    if (!IsReading()) {
        *_output += "null";
    }
}

void Record::WriteOpening(char bracket) {
    *_output += bracket;
    ++_depth;
    _firstInContainer = true;
}

void Record::WriteClosing(char bracket) {
    // Lowered first, so that the closing bracket lines up with the line that opened it.
    --_depth;
    // If the flag is still set, the container is empty and closes on the same line. It is cleared
    // either way: the closed container is itself a member of its parent, so whatever follows needs
    // a comma.
    if (!std::exchange(_firstInContainer, false) && _indented) {
        _output->append("\n").append(2 * _depth, ' ');
    }
    *_output += bracket;
}

// Every member but the first gets a comma before it. With indentation, one at depth 2 starts on a
// new line after four blanks.
void Record::WriteSeparator() {
    if (!std::exchange(_firstInContainer, false)) {
        *_output += ',';
    }
    if (_indented) {
        _output->append("\n").append(2 * _depth, ' ');
    }
}

}  // namespace soulstride
