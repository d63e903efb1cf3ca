#pragma once

#include <glm/vec2.hpp>

namespace soulstride {

using Vec2 = glm::vec2;

/// An axis-aligned rectangle, given by its corner with the lowest coordinates and its size.
struct Rect {
    Vec2 min{};
    Vec2 size{};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= Max().x && p.y <= Max().y; }
    bool Overlaps(const Rect& other) const {
        return min.x < other.Max().x && other.min.x < Max().x && min.y < other.Max().y && other.min.y < Max().y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace soulstride
