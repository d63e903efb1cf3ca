#pragma once

#include <filesystem>
#include <string>

namespace soulstride {

/// What of a drawing an icon shows, and how.
struct IconLayout {
    /// The element to show, alone.
    std::string id;
    /// The icon's side in pixels.
    int side;
    /// The share of the side that the element's longer edge fills, centred. A maskable icon keeps its drawing inside
    /// the middle circle that every launcher's mask leaves whole.
    double share;
    /// The square's background, as 0xRRGGBB.
    unsigned background;
};

/// Renders the element of the drawing onto an opaque square and writes it as PNG. Throws if it can't.
void WriteIcon(const std::filesystem::path& source, const IconLayout& layout, const std::string& target);

}  // namespace soulstride
