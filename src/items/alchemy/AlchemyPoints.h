/*
 * Defines the three currencies and a value type with one amount for each. Arithmetic works on each
 * amount separately, and nothing is converted between currencies.
 */
#pragma once

#include <array>

namespace soulstride {

// The order matters: AlchemyPointsUI uses these values as array indexes, alongside
// ALCHEMY_CURRENCIES and its icon list.
enum class AlchemyPointsType { FOREST, COAST, CAVERN };

inline constexpr std::array ALCHEMY_CURRENCIES{AlchemyPointsType::FOREST, AlchemyPointsType::COAST,
                                               AlchemyPointsType::CAVERN};

/// An amount in each of alchemy's three currencies: a balance, a price or an item's worth.
struct AlchemyPoints {
    float forest = 0;
    float coast = 0;
    float cavern = 0;

    static AlchemyPoints Of(AlchemyPointsType type, float amount) {
        const auto share = [=](AlchemyPointsType own) { return type == own ? amount : 0; };
        // Of(COAST, 5) gives {0, 5, 0}.
        return {share(AlchemyPointsType::FOREST), share(AlchemyPointsType::COAST), share(AlchemyPointsType::CAVERN)};
    }

    float operator[](AlchemyPointsType type) const {
        return type == AlchemyPointsType::FOREST ? forest : type == AlchemyPointsType::COAST ? coast : cavern;
    }

    AlchemyPoints operator*(float factor) const { return {forest * factor, coast * factor, cavern * factor}; }

    AlchemyPoints& operator+=(const AlchemyPoints& other) {
        return *this = {forest + other.forest, coast + other.coast, cavern + other.cavern};
    }

    // Each currency must suffice on its own: {10, 0, 0} does not cover {0, 1, 0}. An exact match
    // is enough.
    bool Covers(const AlchemyPoints& price) const {
        return forest >= price.forest && coast >= price.coast && cavern >= price.cavern;
    }

    bool operator==(const AlchemyPoints&) const = default;
};

}  // namespace soulstride
