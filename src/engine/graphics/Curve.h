#pragma once

#include <vector>

#include "engine/graphics/Color.h"
#include "platform/Geometry.h"

namespace soulstride {

class Record;

/// From `a` to `b` by `t`, which is held within 0 to 1.
float Lerp(float a, float b, float t);
Vec2 Lerp(Vec2 a, Vec2 b, float t);
Color Lerp(Color a, Color b, float t);

/// The way from one value to the next. Spelled as in the data files.
enum class Ease { smooth, linear, in, out, back, step };

float Eased(Ease ease, float t);

/// A number over time. In data: [[time, value], [time, value, "out"], ...], in ascending order of time.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        /// The way into this key.
        Ease ease = Ease::smooth;

        void Elements(Record& record);
    };

    std::vector<Key> keys;

    /// Holds its first and last value beyond its ends; without keys it gives `rest`.
    float Evaluate(float time, float rest = 0) const;
    void Elements(Record& record);
};

/// A colour from 0 to 1. In data: a list of colours, evenly spaced.
struct Gradient {
    std::vector<Color> colors;

    /// White when it has no colours.
    Color Evaluate(float t) const;
    void Elements(Record& record);
};

}  // namespace soulstride
