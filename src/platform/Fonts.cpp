#include "platform/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace soulstride {

namespace {

constexpr std::array FILES{"Cabin-SemiBold.otf", "Cabin-Bold.otf", "Vollkorn-Bold.ttf"};
/// Large, so that the whole pixels in which advances are reported cost no precision.
constexpr int MEASURING_SIZE = 512;
/// How far below a line's top its baseline lies, as a share of the font size. It puts capitals in the line's middle.
constexpr float BASELINE = 0.94f;

GlyphImage Trimmed(const SDL_Surface& surface) {
    const auto alphaAt = [&surface](int x, int y) {
        return static_cast<std::uint8_t>(static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24);
    };
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) != 0) {
                left = std::min(left, x), top = std::min(top, y);
                right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
            }
        }
    }
    GlyphImage image{std::max(right - left, 0), std::max(bottom - top, 0), Vec2(left, top), {}};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            image.alpha.push_back(alphaAt(x, y));
        }
    }
    return image;
}

}  // namespace

struct Fonts::Faces {
    struct Face {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
        int outline = 0;
        std::unordered_map<char32_t, float> advances;

        // Either change empties the library's glyph cache.
        void Select(int newSize, int newOutline) {
            if (std::exchange(pixelSize, newSize) != newSize) {
                TTF_SetFontSize(font, newSize);
            }
            if (std::exchange(outline, newOutline) != newOutline) {
                TTF_SetFontOutline(font, newOutline);
            }
        }
    };

    Face& operator[](Typeface typeface) { return all[static_cast<std::size_t>(typeface)]; }

    std::array<Face, FILES.size()> all;
};

Fonts::Fonts(const std::filesystem::path& folder) : _faces(std::make_unique<Faces>()) {
    TTF_Init();
    for (std::size_t i = 0; i < FILES.size(); ++i) {
        if ((_faces->all[i].font = TTF_OpenFont((folder / FILES[i]).c_str(), MEASURING_SIZE))) {
            TTF_SetFontHinting(_faces->all[i].font, TTF_HINTING_LIGHT);
        }
    }
}

Fonts::~Fonts() {
    for (const Faces::Face& face : _faces->all) {
        TTF_CloseFont(face.font);
    }
    TTF_Quit();
}

bool Fonts::IsComplete() const {
    return std::ranges::all_of(_faces->all, [](const Faces::Face& face) { return face.font != nullptr; });
}

float Fonts::Advance(Typeface typeface, char32_t code) {
    Faces::Face& face = (*_faces)[typeface];
    const auto [entry, isNew] = face.advances.try_emplace(code);
    if (isNew) {
        int advance = 0;
        face.Select(MEASURING_SIZE, 0);
        TTF_GlyphMetrics32(face.font, code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MEASURING_SIZE;
    }
    return entry->second;
}

GlyphImage Fonts::Rasterize(Typeface typeface, char32_t code, int pixelSize, int outline) {
    Faces::Face& face = (*_faces)[typeface];
    face.Select(pixelSize, 0);
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(face.font, code, &minX, nullptr, nullptr, &maxY, nullptr);
    const int ascent = std::max(TTF_FontAscent(face.font), maxY);
    face.Select(pixelSize, outline);
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(face.font, code, {255, 255, 255, 255});
    if (!surface) {
        return {};
    }
    GlyphImage image = Trimmed(*surface);
    SDL_FreeSurface(surface);
    // The library's picture starts at the pen or at the ink, whichever is further out, and is widened by the outline.
    image.offset += Vec2(std::min(minX, 0) - outline, std::round(BASELINE * pixelSize) - ascent - outline);
    return image;
}

}  // namespace soulstride
