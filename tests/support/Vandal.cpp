/*
 * Turns JSON text into damaged text, with the choices drawn from the caller's dice. The helpers
 * parse the text into a tree, gather pointers to its nodes, change a node in place and write the
 * tree out again, while byte damage works on the text itself. In a save, an entry of `dataList`
 * holds its record as JSON text within a string, so DamageSave and DamageForm parse the envelope
 * first and a record separately.
 */
#include "support/Vandal.h"

#include <nlohmann/json.hpp>

namespace soulstride::Vandal {

namespace {

using Json = nlohmann::ordered_json;

// Among them are the limits of signed 32-bit and 64-bit integers, 2^53 + 1, which a double can't
// hold, and 1e308, which overflows a float.
constexpr std::string_view NUMBERS =
    R"([0, -1, 1, 2, 7, 99, 100, 101, 308, 309, -400, 0.5, -0.5, 1e-300, 65536, 1e9, -1e9,
    2147483647, -2147483648, 2147483648, 9007199254740993, 9223372036854775807, -9223372036854775808, 3e38, -3e38, 1e308])";
constexpr std::string_view TEXTS =
    R"(["", "0", "1", "-1", "NaN", "inf", "1e38", "-1e38", "2147483647", "de", "../x", "{0}{",
    "<b", "\u0000", "00:00:00", "-00:00:01", "10675199.02:48:05.4775807", "-10675199.02:48:05", "9999999.00:00:00",
    "0001-01-01T00:00:00+14:00", "2023-01-01T00:00:00+00:00", "9999-12-31T23:59:59.9999999-14:00"])";
constexpr std::string_view STRANGERS = R"([null, true, false, "NaN", "Infinity", -1, [], {}, [null], [{}], [[]]])";

std::size_t Below(std::size_t end, RandomSource& dice) {
    return static_cast<std::size_t>(dice.Range(0, static_cast<int>(end)));
}

Json OneOf(std::string_view list, RandomSource& dice) {
    const Json values = Json::parse(list);
    return values[Below(values.size(), dice)];
}

// `length` may run past the end, as std::string cuts such a count short; only the positions must
// lie within the text. Overwriting with NULs can thus lengthen it: with 10 characters, `at` 8 and
// `length` 5, two go and five come, which makes 13.
std::string DamageBytes(std::string text, RandomSource& dice) {
    const std::size_t at = Below(text.size(), dice);
    const std::size_t length = 1 + Below(40, dice);
    switch (dice.Range(0, 7)) {
        case 0:
            return text.erase(at, length);
        case 1:
            return text.insert(at, text.substr(Below(text.size(), dice), length));
        case 2:
            return text.replace(at, 1, 1, static_cast<char>(dice.Range(0, 256)));
        case 3:
            return text.replace(at, length, length, '\0');
        case 4:
            return text.insert(at, 20'000, '[');
        default:
            return text.substr(0, dice.Chance(0.05f) ? 0 : at);
    }
}

// Lists the node itself before its descendants. The pointers hold only until a container among
// them gains or loses members, so each round of damage gathers anew.
void Gather(Json& node, std::vector<Json*>& nodes) {
    nodes.push_back(&node);
    if (node.is_structured()) {
        for (Json& child : node) {
            Gather(child, nodes);
        }
    }
}

/// Drops one of its members, or repeats one.
void DamageContainer(Json& node, RandomSource& dice) {
    const auto member = std::next(node.begin(), static_cast<std::ptrdiff_t>(Below(node.size(), dice)));
    if (node.is_array() && dice.Chance(0.5f)) {
        node.insert(node.end(), dice.Chance(0.8f) ? 1 : 50, Json(*member));
    } else {
        node.erase(member);
    }
}

void DamageValue(Json& root, RandomSource& dice) {
    std::vector<Json*> nodes;
    Gather(root, nodes);
    Json& node = *nodes[Below(nodes.size(), dice)];
    const Json& other = *nodes[Below(nodes.size(), dice)];
    // empty() holds for null, [] and {}, but not for "", so DamageContainer has at least one
    // member to pick from.
    if (node.empty() || dice.Chance(0.1f)) {
        node = OneOf(STRANGERS, dice);
    } else if (node.is_structured()) {
        DamageContainer(node, dice);
    } else if (node.type() == other.type() && dice.Chance(0.4f)) {
        // type() tells unsigned, negative and fractional numbers apart, so a 5 may replace a 7 but
        // not a -7.
        node = Json(other);
    } else {
        node = node.is_boolean() ? Json(!node.get<bool>()) : OneOf(node.is_number() ? NUMBERS : TEXTS, dice);
    }
}

/// A name that no record has.
std::string Renamed(const std::string& key) {
    return key + "~";
}

// The object must have a member. The key is copied and the value moved out before the erase
// destroys both, and the renamed member lands at the end.
void RenameKey(Json& object, RandomSource& dice) {
    const auto member = std::next(object.begin(), static_cast<std::ptrdiff_t>(Below(object.size(), dice)));
    const std::string key = member.key();
    Json value = std::move(*member);
    object.erase(key);
    object[Renamed(key)] = std::move(value);
}

}  // namespace

std::string RenameKeyInRecord(const std::string& record, RandomSource& dice) {
    Json root = Json::parse(record);
    std::vector<Json*> nodes;
    Gather(root, nodes);
    std::erase_if(nodes, [](const Json* node) { return !node->is_object() || node->empty(); });
    RenameKey(*nodes[Below(nodes.size(), dice)], dice);
    return root.dump();
}

// The last of the kinds stands twice, so that `default` gets two rolls in eight.
std::string DamageForm(const std::string& json, RandomSource& dice, std::string_view& kind) {
    constexpr std::string_view KINDS[] = {"envelope key", "entry key",      "null GUID",  "changed GUID",
                                          "null record",  "repeated entry", "record key", "record key"};
    Json envelope = Json::parse(json);
    Json& entries = envelope["dataList"];
    Json* entry = nullptr;
    do {
        entry = &entries[Below(entries.size(), dice)];
    } while ((*entry)["json"].get<std::string>().empty());  // The eternal armor's, before it is unlocked.
    Json& guid = (*entry)["guid"];
    const int damage = dice.Range(0, static_cast<int>(std::size(KINDS)));
    kind = KINDS[damage];
    switch (damage) {
        case 0:
            RenameKey(envelope, dice);
            break;
        case 1:
            RenameKey(*entry, dice);
            break;
        case 2:
            guid = nullptr;
            break;
        case 3: {
            // Another class's, or none at all.
            const Json other = entries[Below(entries.size(), dice)]["guid"];
            guid = other != guid ? other : Json(guid.get<std::string>().replace(0, 1, "z"));
            break;
        }
        case 4:
            (*entry)["json"] = nullptr;
            break;
        case 5: {
            // Copied first, as the insertion may move the entries and leave `entry` and `guid`
            // dangling. The end is a possible place too, hence the + 1.
            Json repeated = *entry;
            entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(Below(entries.size() + 1, dice)),
                           std::move(repeated));
            break;
        }
        default:
            (*entry)["json"] = RenameKeyInRecord((*entry)["json"].get<std::string>(), dice);
    }
    return envelope.dump(2);
}

std::string Damage(const std::string& json, RandomSource& dice) {
    if (!IsJson(json) || dice.Chance(0.15f)) {
        return DamageBytes(json, dice);
    }
    Json root = Json::parse(json);
    do {
        DamageValue(root, dice);
    } while (dice.Chance(0.35f));
    return root.dump();
}

std::string DamageSave(const std::string& json, RandomSource& dice) {
    if (dice.Chance(0.15f)) {
        return dice.Chance(0.5f) ? DamageBytes(json, dice) : Damage(json, dice);
    }
    Json envelope = Json::parse(json);
    Json& entries = envelope["dataList"];
    do {
        // A record may be hit more than once; when it no longer parses, Damage falls back to its
        // bytes.
        Json& record = entries[Below(entries.size(), dice)]["json"];
        record = Damage(record.get<std::string>(), dice);
    } while (dice.Chance(0.7f));
    if (dice.Chance(0.1f)) {
        envelope["version"] = dice.Range(0, 5);
    }
    // Byte damage can leave a record that isn't valid UTF-8, on which dump throws by default; this
    // handler writes U+FFFD for the bad bytes.
    return envelope.dump(2, ' ', false, Json::error_handler_t::replace);
}

bool IsJson(const std::string& text) {
    return Json::accept(text);
}

}  // namespace soulstride::Vandal
