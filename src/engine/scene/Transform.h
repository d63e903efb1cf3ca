#pragma once

#include <cmath>
#include <numbers>

#include "platform/Geometry.h"

namespace soulstride {

/// An affine map of the plane: where the two axes and the origin end up.
struct Transform {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    /// Scales, then turns the x axis toward the y axis, then moves.
    static Transform From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        if (degrees == 0) {
            return {{scale.x, 0}, {0, scale.y}, position};
        }
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const Vec2 axis{std::cos(radians), std::sin(radians)};
        return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
    }

    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
    }

    /// The upright rectangle around what it makes of `area`.
    Rect Covering(const Rect& area) const {
        const Vec2 a = x * area.size.x, b = y * area.size.y;
        const Vec2 size{std::abs(a.x) + std::abs(b.x), std::abs(a.y) + std::abs(b.y)};
        return {(*this)(area.Center()) - size * 0.5f, size};
    }

    /// A map that flattens the plane has no inverse; the identity stands in for it.
    Transform Inverse() const {
        const float determinant = x.x * y.y - y.x * x.y;
        if (determinant == 0) {
            return {};
        }
        Transform inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

}  // namespace soulstride
