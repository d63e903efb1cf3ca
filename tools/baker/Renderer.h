#pragma once

#include <librsvg/rsvg.h>

#include <memory>

#include "Bitmap.h"
#include "Drawing.h"

namespace soulstride {

struct Sprite {
    Group group;
    /// The part of the document that the bitmap covers exactly.
    Box box;
    Bitmap bitmap;
};

/// Renders the groups of one drawing, each alone. Throws if the file can't be rendered or a group has no ink.
class Renderer final {
public:
    Renderer(const std::filesystem::path& path, const Drawing& drawing);

    Sprite Render(const Group& group) const;

private:
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

    Surface Paint(const std::string& id, const Box& box) const;
    Box InkBox(const std::string& id) const;

    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle;
    RsvgRectangle _viewport;
    double _scale;
};

}  // namespace soulstride
