/*
 * Blends numbers, vectors and colours, and reads curves and gradients at a given point. A curve
 * finds the two keys around a time and lets `Eased` shape the way between them, while a gradient
 * blends linearly between neighbouring colours.
 */
#include "engine/graphics/Curve.h"

#include <algorithm>

#include "engine/data/Record.h"

namespace soulstride {

float Lerp(float a, float b, float t) {
    return t >= 1 ? b : t > 0 ? a + (b - a) * t : a;
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}

Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

float Eased(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float left = 1 - t;
    switch (ease) {
        case Ease::smooth:
            return t * t * (3 - 2 * t);
        case Ease::in:
            return t * t;
        case Ease::out:
            return 1 - left * left;
        case Ease::back:
            // Overshoots before it settles: t = 0.5 gives 1.0875, though the way still starts at 0
            // and ends at 1.
            return 1 - left * left * (2.7f * left - 1.7f);
        case Ease::step:
            return t < 1 ? 0 : 1;
        default:
            return t;
    }
}

void Curve::Key::Elements(Record& record) {
    const std::size_t count = record.BeginArray(3);
    record.Require(count == 2 || count == 3, "expected [time, value] or [time, value, ease]");
    if (count >= 2) {
        record.Element(0, time);
        record.Element(1, value);
    }
    if (count == 3) {
        record.Element(2, ease);
    }
    record.EndArray();
}

float Curve::Evaluate(float time, float rest) const {
    if (keys.empty()) {
        return rest;
    }
    // The first key later than `time`, so the divisor below stays above zero even when keys share
    // a time. The search relies on the order that `Elements` requires.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.end() ? keys.back().value : next->value;
    }
    const Key& last = *(next - 1);
    return last.value + (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

void Curve::Elements(Record& record) {
    record.Value(keys);
    record.Require(std::ranges::is_sorted(keys, {}, &Key::time), "the keys are out of order");
}

Color Gradient::Evaluate(float t) const {
    if (colors.size() < 2) {
        return colors.empty() ? WHITE : colors.front();
    }
    const float place = Lerp(0, static_cast<float>(colors.size() - 1), t);
    // At t = 1 three colours give place 2; holding the index at 1 keeps index + 1 inside the list,
    // and blending by 1 then gives the last colour.
    const std::size_t index = std::min(static_cast<std::size_t>(place), colors.size() - 2);
    return Lerp(colors[index], colors[index + 1], place - static_cast<float>(index));
}

void Gradient::Elements(Record& record) {
    record.Value(colors);
}

}  // namespace soulstride
