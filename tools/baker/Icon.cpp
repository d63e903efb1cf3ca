/*
 * Draws one element of an SVG file, centred on a square of plain colour, and saves it as PNG. The
 * element's ink is measured first, at the document's own size; from that follow the scale and the
 * place of the whole document on the square. Then the background is painted and the element
 * rendered over it. GLib errors become exceptions, and smart pointers release the handle, surface
 * and context on any way out.
 */
#include "Icon.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace soulstride {
namespace {

[[noreturn]] void Throw(GError* error, const std::string& otherwise) {
    // The text is copied before the error that owns it is freed.
    const std::string message = error != nullptr ? error->message : otherwise;
    g_clear_error(&error);
    throw std::runtime_error(message);
}

}  // namespace

void WriteIcon(const std::filesystem::path& source, const IconLayout& layout, const std::string& target) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_file(source.c_str(), &error), &g_object_unref);
    if (!handle) {
        Throw(error, "can't read the drawing");
    }
    // The element's ink, in the document's units: measured on a viewport of the document's own size.
    gboolean hasViewBox = false;
    RsvgRectangle document;
    rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &document);
    if (!hasViewBox || document.width <= 0 || document.height <= 0) {
        throw std::runtime_error("the drawing has no viewBox");
    }
    const std::string layer = "#" + layout.id;
    const RsvgRectangle whole{0, 0, document.width, document.height};
    RsvgRectangle ink, logical;
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), layer.c_str(), &whole, &ink, &logical, &error)) {
        Throw(error, "no element " + layer);
    }
    if (ink.width <= 0 || ink.height <= 0) {
        throw std::runtime_error(layer + " has no ink");
    }

    const double side = layout.side;
    // The longer edge sets the scale, so the proportions stay. For side 512, share 0.8 and ink of
    // 100 × 50 at (200, 300), the scale is 4.096 and `left` is 256 - 4.096 × 250 = -768, which
    // brings the ink's centre to x = 256. A negative corner is normal: the rest of the document
    // just falls outside.
    const double scale = side * layout.share / std::max(ink.width, ink.height);
    const double left = side / 2 - scale * (ink.x + ink.width / 2);
    const double top = side / 2 - scale * (ink.y + ink.height / 2);

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, layout.side, layout.side), &cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), &cairo_destroy);
    cairo_set_source_rgb(context.get(), ((layout.background >> 16) & 0xff) / 255.0,
                         ((layout.background >> 8) & 0xff) / 255.0, (layout.background & 0xff) / 255.0);
    // Painted before the element, this fills all pixels and makes the icon opaque.
    cairo_paint(context.get());
    const RsvgRectangle viewport{left, top, scale * document.width, scale * document.height};
    if (!rsvg_handle_render_layer(handle.get(), context.get(), layer.c_str(), &viewport, &error)) {
        Throw(error, "can't render " + layer);
    }
    cairo_surface_flush(surface.get());
    // Cairo reports a failed surface through its status, not as null, so an earlier failure to
    // create it also ends in an error.
    if (cairo_surface_write_to_png(surface.get(), target.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("can't write " + target);
    }
}

}  // namespace soulstride
