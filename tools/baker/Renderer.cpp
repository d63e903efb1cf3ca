/*
 * Turns groups of an SVG file into bitmaps by way of librsvg and cairo. Render takes the group's
 * own box or has InkBox find one by painting the group on the full page and looking for set
 * pixels. Paint then draws just that box, and the result is converted from cairo's premultiplied
 * words to straight alpha. The handle, viewport and scale are set once in the constructor and
 * shared by all renders.
 */
#include "Renderer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace soulstride {
namespace {

constexpr double MAX_SURFACE_SIDE = 16384;

void ThrowIfSet(GError* error) {
    if (error != nullptr) {
        // The message is copied before the error is freed, and its line breaks are replaced to
        // keep it on one line.
        std::string message = error->message;
        g_error_free(error);
        std::ranges::replace(message, '\n', ' ');
        throw std::runtime_error(message);
    }
}

std::span<const std::uint32_t> Row(cairo_surface_t* surface, int y) {
    // Rows are found by the stride, which cairo sets in bytes. The span points into the surface
    // and is valid only while that lives.
    const unsigned char* start = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    const std::size_t width = cairo_image_surface_get_width(surface);
    return {reinterpret_cast<const std::uint32_t*>(start), width};
}

/// Without width if there is no ink.
PixelRect InkBounds(cairo_surface_t* surface) {
    // Colours are premultiplied, so a fully clear pixel is 0 as a whole.
    const auto isInk = [](std::uint32_t argb) { return argb != 0; };
    int left = cairo_image_surface_get_width(surface), right = 0;
    int top = cairo_image_surface_get_height(surface), bottom = 0;
    for (int y = 0, height = top; y < height; ++y) {
        const auto row = Row(surface, y);
        if (const auto first = std::ranges::find_if(row, isInk); first != row.end()) {
            left = std::min<int>(left, first - row.begin());
            // `right` and `bottom` lie one past the ink. With ink in columns 3 to 6 of 10, the
            // search from the back yields 7, and 7 - 3 is the width 4.
            right = std::max<int>(right, row.rend() - std::find_if(row.rbegin(), row.rend(), isInk));
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

Pixel Unpremultiply(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    const auto channel = [=](int shift) {
        // Adding half of alpha rounds to the nearest value: 64 stored at alpha 128 gives 16384 /
        // 128 = 128. Alpha 0 never gets here, as the return below tests it first.
        return static_cast<std::uint8_t>(std::min((((argb >> shift) & 255) * 255 + alpha / 2) / alpha, 255U));
    };
    return alpha == 0 ? Pixel{} : Pixel{channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Bitmap ToBitmap(cairo_surface_t* surface) {
    Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    for (int y = 0; y < bitmap.height; ++y) {
        std::ranges::transform(Row(surface, y), &bitmap.At(0, y), Unpremultiply);
    }
    // Clear pixels come out of Unpremultiply as black, so the bleeding has to follow the
    // conversion.
    bitmap.BleedColor();
    return bitmap;
}

}  // namespace

Renderer::Renderer(const std::filesystem::path& path, const Drawing& drawing)
    : _handle(nullptr, g_object_unref),
      _viewport{0, 0, drawing.viewBox.width, drawing.viewBox.height},
      _scale(drawing.scale) {
    GError* error = nullptr;
    _handle.reset(rsvg_handle_new_from_file(path.c_str(), &error));
    ThrowIfSet(error);
}

Sprite Renderer::Render(const Group& group) const {
    const Box box = group.box ? *group.box : InkBox(group.id);
    const Surface surface = Paint(group.id, box);
    // This catches a group without ink as well as a given box that misses the ink. For a group
    // without ink InkBox still returns a box of 2 × 2 pixels, which Paint can draw, and leaves the
    // refusal to this test.
    if (InkBounds(surface.get()).width == 0) {
        throw std::runtime_error(fmt::format("the group \"{}\" is empty", group.id));
    }
    return {group, box, ToBitmap(surface.get())};
}

/// Stretches by less than a pixel, so that the box fills a whole number of them.
Renderer::Surface Renderer::Paint(const std::string& id, const Box& box) const {
    const double width = std::max(std::round(box.width * _scale), 1.0);
    const double height = std::max(std::round(box.height * _scale), 1.0);
    // Compared as doubles, before the casts to int below could overflow.
    if (std::max(width, height) > MAX_SURFACE_SIDE) {
        throw std::runtime_error(fmt::format("\"{}\" is too large to render", id));
    }
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height)),
                    cairo_surface_destroy);
    cairo_t* context = cairo_create(surface.get());
    // Coordinates are first moved by the box's corner, then scaled. A box 10.3 wide at scale 1.5
    // gets 15 pixels, so its horizontal scale is 15 / 10.3 instead of 1.5.
    cairo_scale(context, width / box.width, height / box.height);
    cairo_translate(context, -box.x, -box.y);
    GError* error = nullptr;
    rsvg_handle_render_layer(_handle.get(), context, ("#" + id).c_str(), &_viewport, &error);
    // The context is a plain pointer and must be released before ThrowIfSet can leave the method.
    cairo_destroy(context);
    ThrowIfSet(error);
    cairo_surface_flush(surface.get());
    return surface;
}

/// Measured in pixels, since librsvg's geometry disregards clips. A clear pixel all round keeps turned edges smooth.
Box Renderer::InkBox(const std::string& id) const {
    // Rounded up to whole pixels, so that Paint doesn't stretch the page and a pixel divided by
    // the scale is a true document coordinate. A width of 101 at scale 1.5 becomes 152 pixels.
    const Box page{0, 0, std::ceil(_viewport.width * _scale) / _scale, std::ceil(_viewport.height * _scale) / _scale};
    const PixelRect ink = InkBounds(Paint(id, page).get());
    return {(ink.x - 1) / _scale, (ink.y - 1) / _scale, (ink.width + 2) / _scale, (ink.height + 2) / _scale};
}

}  // namespace soulstride
