/*
 * Turns sprites, lines and text into quads and hands them to the display in batches. The drawing
 * calls drop what lies outside the current clip, then `AddQuad` gathers vertices for as long as
 * texture and blend stay the same. A change of either, or of the clip, flushes first, so that
 * things appear in the order they were drawn. `BeginFrame` must run before any drawing, as it sets
 * the bottom of the clip stack. Letters are rasterised on first use and kept on shared glyph
 * pages.
 */
#include "engine/graphics/Painter.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/widgets/Canvas.h"

namespace soulstride {

namespace {

constexpr int GLYPH_PAGE_SIDE = 1024;
constexpr int LARGEST_GLYPH = 400;
/// The rim around outlined letters, as a share of the font size.
constexpr float RIM_WIDTH = 0.1f;

// Goes round the area from its min corner; `AddQuad` counts on corners 1 and 2 being the right
// side.
std::array<Vec2, 4> CornersOf(const Transform& transform, const Rect& area) {
    const Vec2 max = area.Max();
    return {transform(area.min), transform({max.x, area.min.y}), transform(max), transform({area.min.x, max.y})};
}

Vertex MakeVertex(Vec2 position, Color color, Vec2 uv) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
    };
    return {position, {byte(color.r), byte(color.g), byte(color.b), byte(color.a)}, uv};
}

}  // namespace

void Painter::BeginFrame() {
    _clips = {Rect{{}, _display.Size()}};
    // Glyphs point at their pages, so both are cleared together; `FindGlyph` starts a new page
    // when there are none.
    if (std::exchange(_glyphsMadeFor, Visible().size) != Visible().size) {
        _glyphs.clear();  // Letters are rasterised for the window's size, to stay sharp.
        _glyphPages.clear();
    }
    _display.Clear();
}

void Painter::PushClip(const Rect& pixels) {
    // Quads gathered so far belong to the old clip and must go out before it changes.
    Flush();
    const Vec2 min = glm::max(pixels.min, Visible().min);
    // Clips nest: 80 to 150 within 0 to 100 leaves 80 to 100. The outer max turns a clip that
    // misses altogether into an empty one instead of one with a negative size.
    _clips.push_back({min, glm::max(glm::min(pixels.Max(), Visible().Max()) - min, Vec2{})});
    _display.SetClip(Visible());
}

void Painter::PopClip() {
    Flush();
    _clips.pop_back();
    // The bottom entry is the whole window and needs no clip. Each `PopClip` has to match a
    // `PushClip`, or that entry is lost.
    _display.SetClip(_clips.size() > 1 ? std::optional(Visible()) : std::nullopt);
}

void Painter::Draw(const SpriteInfo& sprite, const Transform& toScreen, const Rect& area, Color color, Ink ink,
                   const Rect& part) {
    const Corners corners = CornersOf(toScreen, area);
    if (color.a <= 0 || !CanSee(corners)) {
        return;
    }
    if (Texture* texture = Art().TextureOf(*sprite.sheet, ink == Ink::SILHOUETTE)) {
        // `part` is in shares of the sprite: a min of (0.5, 0) with a size of (0.5, 1) takes its
        // right half.
        const Rect source{sprite.source.min + part.min * sprite.source.size, part.size * sprite.source.size};
        const Blend blend = ink == Ink::ADDITIVE                 ? Blend::ADD
                            : ink == Ink::OPAQUE && color.a >= 1 ? Blend::REPLACE
                                                                 : Blend::MIX;
        AddQuad(texture, blend, corners, source, color, color);
    }
}

void Painter::Draw(const SpriteInfo& sprite, const Transform& toScreen, Color color, Ink ink) {
    Draw(sprite, toScreen, {-sprite.pivot, sprite.size}, color, ink);
}

void Painter::DrawFitted(Sprite sprite, const Transform& toScreen, const Rect& area, Color color, Ink ink) {
    if (!sprite || area.size.x <= 0 || area.size.y <= 0) {
        return;
    }
    if (sprite.Info()->slice.Total() != Vec2{}) {
        DrawNineSlice(*sprite.Info(), toScreen, area, color, ink);
        return;
    }
    // The tighter side decides: a sprite of 50 by 50 in an area of 200 by 100 becomes 100 by 100,
    // centred.
    const Vec2 room = area.size / sprite.Size();
    const Vec2 size = sprite.Size() * std::min(room.x, room.y);
    Draw(*sprite.Info(), toScreen, {area.Center() - size * 0.5f, size}, color, ink);
}

void Painter::DrawNineSlice(const SpriteInfo& sprite, const Transform& toScreen, const Rect& area, Color color,
                            Ink ink) {
    const Vec2 near{sprite.slice.left, sprite.slice.top};
    const Vec2 far{sprite.slice.right, sprite.slice.bottom};
    const Vec2 room = area.size / glm::max(near + far, Vec2{1, 1});
    // Borders keep their size unless the area is too small for them: 20 and 20 in a width of 30
    // shrink by 0.75 to 15 each, and the middle column, left without width, is skipped.
    const float shrink = std::min({room.x, room.y, 1.0f});
    const Vec2 places[] = {area.min, area.min + near * shrink, area.Max() - far * shrink, area.Max()};
    const Vec2 shares[] = {{0, 0}, near / sprite.size, 1.0f - far / sprite.size, {1, 1}};
    const auto cell = [](const Vec2* lines, int column, int row) {
        const Vec2 min{lines[column].x, lines[row].y};
        return Rect{min, Vec2{lines[column + 1].x, lines[row + 1].y} - min};
    };
    for (int i = 0; i < 9; ++i) {
        if (const Rect piece = cell(places, i % 3, i / 3); piece.size.x > 0 && piece.size.y > 0) {
            Draw(sprite, toScreen, piece, color, ink, cell(shares, i % 3, i / 3));
        }
    }
}

void Painter::DrawLine(const Transform& toScreen, Vec2 from, Vec2 to, float thickness, Color start, Color end) {
    if (from == to) {
        return;
    }
    const Vec2 along = glm::normalize(to - from);
    const Vec2 side = Vec2{-along.y, along.x} * (thickness / 2);
    const Corners corners{toScreen(from - side), toScreen(to - side), toScreen(to + side), toScreen(from + side)};
    if (CanSee(corners)) {
        AddQuad(nullptr, Blend::MIX, corners, {}, start, end);
    }
}

void Painter::DrawText(const TextLayout& layout, const TextStyle& style, const Transform& toScreen, float alpha,
                       int letterCount) {
    if (!CanSee(CornersOf(toScreen, {{}, layout.size}))) {
        return;
    }
    // A negative count turns into a huge one, so all letters are drawn.
    const std::size_t count = std::min(layout.letters.size(), static_cast<std::size_t>(letterCount));
    // All rims come first, so that no letter's rim covers its neighbour.
    if (style.outline.a > 0) {
        DrawLetters(layout, style.typeface, true, toScreen, style.outline.Faded(alpha), count);
    }
    DrawLetters(layout, style.typeface, false, toScreen, style.color.Faded(alpha), count);
}

void Painter::DrawLetters(const TextLayout& layout, Typeface typeface, bool rim, Transform toScreen, Color color,
                          std::size_t count) {
    const float density = Canvas::ScaleFactor();
    const int pixelSize = std::clamp(static_cast<int>(std::lround(layout.fontSize * density)), 1, LARGEST_GLYPH);
    const int outline = rim ? std::max(1, static_cast<int>(std::lround(pixelSize * RIM_WIDTH))) : 0;
    const bool isUpright = toScreen.x == Vec2{density, 0} && toScreen.y == Vec2{0, density};
    // Glyphs are already in pixels, so the density is taken out again: size 20 at density 2 is
    // rasterised at 40 and drawn at half the transform's scale.
    Transform glyphToScreen{toScreen.x / density, toScreen.y / density};
    for (const TextLayout::Letter& letter : std::span(layout.letters).first(count)) {
        const Glyph& glyph = FindGlyph(typeface, letter.code, pixelSize, outline);
        const Vec2 place = toScreen(letter.position);
        // Whole pixels keep letters sharp at the plain scale; scaled or turned text keeps its
        // fractions, or its letters would jitter as it moves.
        glyphToScreen.origin = isUpright ? glm::round(place) : place;
        AddQuad(glyph.page, Blend::MIX, CornersOf(glyphToScreen, {glyph.offset, glyph.source.size}), glyph.source,
                color, color);
    }
}

const Painter::Glyph& Painter::FindGlyph(Typeface typeface, char32_t code, int pixelSize, int outline) {
    // Each value needs bits of its own: sizes up to 400 fit the 16 they have, and rims up to 40
    // fit the 8 above the typeface.
    const std::uint64_t key = std::uint64_t{code} << 32 | pixelSize << 16 | outline << 8 | static_cast<int>(typeface);
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (!isNew) {
        return entry->second;
    }
    const GlyphImage image = TheFonts().Rasterize(typeface, code, pixelSize, outline);
    const int width = image.width + 2, height = image.height + 2;  // A clear border, for filtering to fade into.
    // Glyphs fill a page in shelves from left to right; the next shelf starts below the tallest
    // glyph of the full one.
    if (_shelfX + width > GLYPH_PAGE_SIDE) {
        _shelfX = 0;
        _shelfY += std::exchange(_shelfHeight, 0);
    }
    if (_glyphPages.empty() || _shelfY + height > GLYPH_PAGE_SIDE) {
        _glyphPages.push_back(_display.MakeBlankTexture(GLYPH_PAGE_SIDE));
        _shelfX = _shelfY = _shelfHeight = 0;
    }
    _glyphPages.back()->WriteCoverage(_shelfX + 1, _shelfY + 1, image.width, image.height, image.alpha);
    entry->second = {_glyphPages.back().get(), {Vec2(_shelfX, _shelfY), Vec2(width, height)}, image.offset - 1.0f};
    _shelfX += width;
    _shelfHeight = std::max(_shelfHeight, height);
    return entry->second;
}

// Tests the box around the corners, so a turned quad may pass though none of it shows, but a
// visible one isn't dropped.
bool Painter::CanSee(const Corners& corners) const {
    const Vec2 min = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    const Vec2 max = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    return Visible().Overlaps({min, max - min});
}

void Painter::AddQuad(Texture* texture, Blend blend, const Corners& corners, const Rect& source, Color left,
                      Color right) {
    if (texture != _texture || blend != _blend) {
        Flush();
        _texture = texture;
        _blend = blend;
    }
    // Without a texture the scale is zero, and all four corners get (0, 0).
    const Corners uvs = CornersOf(Transform::From({}, 0, texture ? 1.0f / texture->Size() : Vec2{}), source);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        _vertices.push_back(MakeVertex(corners[i], i == 1 || i == 2 ? right : left, uvs[i]));
    }
}

void Painter::Flush() {
    if (!_vertices.empty()) {
        _display.DrawQuads(_texture, _blend, _vertices);
        _vertices.clear();
    }
}

}  // namespace soulstride
