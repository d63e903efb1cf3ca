#pragma once

#include <array>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace soulstride {

namespace enum_detail {

/// Scoped enumerations are searched for members with values from 0 up to this.
inline constexpr int VALUE_LIMIT = 32;

// The compiler spells out a template's argument in the function's name: "[with auto VALUE = Color::RED]" for a member,
// "[with auto VALUE = (Color)7]" for a value that is none.
template <auto VALUE>
constexpr auto NameOf() {
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(text.find("= ") + 2);
    return text.front() == '(' ? std::string_view{""}
                               : text.substr(text.rfind(':') + 1, text.size() - text.rfind(':') - 2);
}

template <class E, int... VALUES>
constexpr auto NamesOf(std::integer_sequence<int, VALUES...>) {
    return std::array<std::string_view, sizeof...(VALUES)>{NameOf<static_cast<E>(VALUES)>()...};
}

template <class E>
inline constexpr auto NAMES = NamesOf<E>(std::make_integer_sequence<int, VALUE_LIMIT>{});

}  // namespace enum_detail

/// The members' names by value; empty where a value has no member.
template <class E>
std::span<const std::string_view> EnumNames() {
    static_assert(std::is_enum_v<E>);
    return enum_detail::NAMES<E>;
}

/// The member's name as it is declared, or an empty text for a value that is no member.
template <class E>
std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<E>().size() ? EnumNames<E>()[index] : std::string_view{};
}

/// Every member, in ascending order of value.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int value = 0; value < enum_detail::VALUE_LIMIT; ++value) {
        if (!EnumName(static_cast<E>(value)).empty()) {
            values.push_back(static_cast<E>(value));
        }
    }
    return values;
}

}  // namespace soulstride
