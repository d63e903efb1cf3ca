#pragma once

#include <cstdint>
#include <deque>
#include <optional>

namespace soulstride {

/// A seedable stream of uniform draws that is the same on every platform.
class RandomSource final {
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    /// In [0, 1), unless scripted.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// A whole number from `min` up to, but without, `end`; `min` if there is none.
    int Range(int min, int end);
    bool Chance(float chance) { return Value() < chance; }

    /// For tests: the next draws give these values.
    void Script(std::initializer_list<float> values) { _scripted.insert(_scripted.end(), values); }
    /// For tests: every unscripted draw gives this value, until it is taken away again.
    void Fix(std::optional<float> value) { _fixed = value; }

private:
    std::uint64_t _state;
    std::deque<float> _scripted;
    std::optional<float> _fixed;
};

/// The source of every draw that the rules depend on.
RandomSource& Dice();
/// The source for particles, pitches and the like, so that a run with drawing and one without play out alike.
RandomSource& DecorDice();

}  // namespace soulstride
