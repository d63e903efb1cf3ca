#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace soulstride {

using Point = std::array<double, 2>;

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// A top-level group, which becomes one sprite. Coordinates are the document's.
struct Group {
    std::string id;
    std::string parent;
    std::optional<Box> box;
    std::optional<Point> pivot;
    std::array<double, 4> slice{};
    bool hidden = false;
};

/// What an SVG file says about its sprites; docs/art.md describes the attributes.
struct Drawing {
    /// Throws if the file is malformed.
    static Drawing Load(const std::filesystem::path& path);

    Box viewBox;
    double scale = 1.5;
    Point origin{};
    std::vector<Group> groups;
};

}  // namespace soulstride
