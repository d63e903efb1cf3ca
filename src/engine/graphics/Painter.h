#pragma once

#include <array>
#include <unordered_map>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextLayout.h"
#include "platform/Display.h"

namespace soulstride {

/// `OPAQUE` is for the opaque parts of a sprite, which then need no blending; it draws as `NORMAL` when faded.
enum class Ink { NORMAL, ADDITIVE, SILHOUETTE, OPAQUE };

/// Draws sprites, shapes and text through a transform to the window's pixels. It leaves out what can't be seen, and
/// sends quads that share a texture to the display together.
class Painter final {
public:
    explicit Painter(Display& display) : _display(display) {}

    void BeginFrame();
    void EndFrame() { Flush(); }
    /// The part of the window that can be drawn on at the moment.
    const Rect& Visible() const { return _clips.back(); }
    void PushClip(const Rect& pixels);
    void PopClip();

    /// Over `area`. `part` is the share of the picture to use.
    void Draw(const SpriteInfo& sprite, const Transform& toScreen, const Rect& area, Color color, Ink ink = Ink::NORMAL,
              const Rect& part = {{0, 0}, {1, 1}});
    /// At its own size, with its pivot on the origin.
    void Draw(const SpriteInfo& sprite, const Transform& toScreen, Color color, Ink ink = Ink::NORMAL);
    /// A nine-slice over `area`; any other sprite as large as fits into it.
    void DrawFitted(Sprite sprite, const Transform& toScreen, const Rect& area, Color color, Ink ink = Ink::NORMAL);
    void DrawLine(const Transform& toScreen, Vec2 from, Vec2 to, float thickness, Color start, Color end);
    /// With its top left corner on the origin. A negative `letterCount` draws all.
    void DrawText(const TextLayout& layout, const TextStyle& style, const Transform& toScreen, float alpha,
                  int letterCount = -1);

private:
    struct Glyph {
        Texture* page = nullptr;
        Rect source;
        Vec2 offset{};
    };

    using Corners = std::array<Vec2, 4>;

    void DrawNineSlice(const SpriteInfo& sprite, const Transform& toScreen, const Rect& area, Color color, Ink ink);
    void DrawLetters(const TextLayout& layout, Typeface typeface, bool rim, Transform toScreen, Color color,
                     std::size_t count);
    const Glyph& FindGlyph(Typeface typeface, char32_t code, int pixelSize, int outline);
    bool CanSee(const Corners& corners) const;
    void AddQuad(Texture* texture, Blend blend, const Corners& corners, const Rect& source, Color left, Color right);
    void Flush();

    Display& _display;
    std::vector<Rect> _clips;
    std::vector<Vertex> _vertices;
    Texture* _texture = nullptr;
    Blend _blend = Blend::MIX;

    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::vector<std::unique_ptr<Texture>> _glyphPages;
    /// Where the next glyph goes on the last page, and the height of the shelf that it is on.
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    Vec2 _glyphsMadeFor{};
};

}  // namespace soulstride
