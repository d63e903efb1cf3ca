/*
 * Reads the sprite attributes of an SVG file into plain values and rejects input that later steps
 * couldn't handle. Load parses the XML, reads the root's settings, then turns the direct child
 * groups that have an id into entries. Only when the whole list is there does Check run, since ids
 * and parents can be judged only against all the groups. Problems are reported as exceptions,
 * while an absent optional attribute falls back to a default.
 */
#include "Drawing.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace soulstride {
namespace {

template <std::size_t COUNT>
std::optional<std::array<double, COUNT>> ReadNumbers(pugi::xml_node node, const char* name) {
    // An absent attribute is no error and leaves the default to the caller; one that is present
    // but malformed throws.
    if (!node.attribute(name)) {
        return std::nullopt;
    }
    std::string text = node.attribute(name).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<double, COUNT> numbers{};
    for (double& number : numbers) {
        stream >> number;
    }
    // Too few numbers leave the stream failed, and anything after the last one is caught as
    // `rest`. For four numbers "0,0,64,32" passes, while "0 0 64" and "0 0 64 32px" throw.
    if (std::string rest; !stream || stream >> rest) {
        throw std::runtime_error(fmt::format("{}=\"{}\" must be {} number(s)", name, text, COUNT));
    }
    return numbers;
}

std::optional<Box> ReadBox(pugi::xml_node node, const char* name) {
    const auto numbers = ReadNumbers<4>(node, name);
    if (!numbers) {
        return std::nullopt;
    }
    const auto [x, y, width, height] = *numbers;
    // Paint later divides by a box's width and height, so neither may be 0. This also lets Check
    // take a width of 0 to mean that the viewBox is absent.
    if (width <= 0 || height <= 0) {
        throw std::runtime_error(fmt::format("{}=\"{}\" has no area", name, node.attribute(name).value()));
    }
    return Box{x, y, width, height};
}

Group ReadGroup(pugi::xml_node node) {
    // An absent data-parent gives an empty string, which CheckAncestors takes as the top of a
    // chain.
    return {.id = node.attribute("id").value(),
            .parent = node.attribute("data-parent").value(),
            .box = ReadBox(node, "data-box"),
            .pivot = ReadNumbers<2>(node, "data-pivot"),
            .slice = ReadNumbers<4>(node, "data-slice").value_or(std::array<double, 4>{}),
            .hidden = node.attribute("data-hidden").as_bool()};
}

/// An inner element that shares a sprite's id could be rendered in the sprite's place.
void CheckIdsAreUnique(pugi::xml_node root, const std::vector<Group>& groups) {
    std::map<std::string, int> uses;
    for (const pugi::xpath_node& id : root.select_nodes("//@id")) {
        ++uses[id.attribute().value()];
    }
    for (const Group& group : groups) {
        // Only ids that belong to a sprite must be unique; inner elements may repeat an id among
        // themselves.
        if (uses[group.id] > 1) {
            throw std::runtime_error(fmt::format("duplicate id \"{}\"", group.id));
        }
    }
}

void CheckAncestors(const Group& group, const std::vector<Group>& groups) {
    const Group* current = &group;
    // Among n groups a chain without a loop has at most n - 1 steps, so a parent still found at
    // depth n proves a loop. If two groups name each other, depths 0 and 1 go there and back and
    // depth 2 throws. By then `current` lies on the loop, so the message may name another group
    // than the one the walk began with.
    for (std::size_t depth = 0; !current->parent.empty(); ++depth) {
        const auto parent = std::ranges::find(groups, current->parent, &Group::id);
        if (parent == groups.end()) {
            throw std::runtime_error(fmt::format("\"{}\" has the unknown parent \"{}\"", current->id, current->parent));
        }
        if (depth == groups.size()) {
            throw std::runtime_error(fmt::format("\"{}\" is its own ancestor", current->id));
        }
        current = &*parent;
    }
}

void Check(const Drawing& drawing, pugi::xml_node root) {
    if (drawing.viewBox.width == 0 || drawing.viewBox.x != 0 || drawing.viewBox.y != 0) {
        throw std::runtime_error("needs a viewBox that starts at 0 0");
    }
    if (drawing.scale <= 0) {
        throw std::runtime_error("data-scale must be positive");
    }
    if (drawing.groups.empty()) {
        throw std::runtime_error("has no top-level group with an id");
    }
    CheckIdsAreUnique(root, drawing.groups);
    for (const Group& group : drawing.groups) {
        CheckAncestors(group, drawing.groups);
    }
}

}  // namespace

Drawing Drawing::Load(const std::filesystem::path& path) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_file(path.c_str()); !result) {
        throw std::runtime_error(fmt::format("{} at byte {}", result.description(), result.offset));
    }
    const pugi::xml_node root = document.child("svg");
    Drawing drawing;
    // If there is no svg element, `root` is a null node, its attributes read as absent and Check
    // throws over the viewBox.
    drawing.viewBox = ReadBox(root, "viewBox").value_or(Box{});
    drawing.scale = ReadNumbers<1>(root, "data-scale").value_or(std::array{drawing.scale})[0];
    drawing.origin = ReadNumbers<2>(root, "data-origin").value_or(Point{});
    for (const pugi::xpath_node& group : root.select_nodes("g[@id]")) {
        drawing.groups.push_back(ReadGroup(group.node()));
    }
    Check(drawing, root);
    return drawing;
}

}  // namespace soulstride
