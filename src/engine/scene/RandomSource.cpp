/*
 * Draws from the scripted queue first, then the fixed value, and only then advances the seeded
 * state.
 */
#include "engine/scene/RandomSource.h"

#include <algorithm>

namespace soulstride {

float RandomSource::Value() {
    if (!_scripted.empty()) {
        const float value = _scripted.front();
        _scripted.pop_front();
        return value;
    }
    if (_fixed) {
        return *_fixed;
    }
    // SplitMix64: the standard distributions differ between libraries, and a seed should replay anywhere.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>((bits ^ (bits >> 31)) >> 40) * 0x1p-24f;
}

int RandomSource::Range(int min, int end) {
    const double count = static_cast<double>(end) - min;
    // A scripted 1 in `Range(2, 5)` is capped at offset 2 and gives 4.
    const double offset = std::min(Value() * count, count - 1);
    return count <= 0 ? min : static_cast<int>(min + static_cast<std::int64_t>(offset));
}

}  // namespace soulstride
