// Bakes the top-level groups of an SVG file into one sheet: `baker IN.svg OUT_STEM` writes the atlas OUT_STEM.png and
// its index OUT_STEM.json. docs/art.md describes the input. `baker --icon IN.svg ID SIDE SHARE RRGGBB OUT.png`
// renders that element of the drawing as a square icon for the page. `baker --compare ORIGINAL.png CHANGED.png` prints
// how alike the two look, as the mean and the worst hundredth of their windows' structural similarity.

#include <fmt/core.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>

#include "Atlas.h"
#include "Drawing.h"
#include "Icon.h"
#include "Likeness.h"
#include "Renderer.h"

namespace soulstride {
namespace {

using Json = nlohmann::ordered_json;

/// A sprite of more pixels is described in pieces, so that the game needn't blend its empty parts, nor its opaque ones.
constexpr std::size_t LARGE_SPRITE_PIXELS = 512 * 512;
constexpr int PIECE_SIDE = 48;

/// As shares of the sprite's size. A small sprite is one piece, opaque or not.
Json Pieces(const Bitmap& bitmap, Coverage coverage) {
    Json pieces = Json::array();
    const double width = bitmap.width, height = bitmap.height;
    if (bitmap.pixels.size() > LARGE_SPRITE_PIXELS) {
        for (const PixelRect& run : bitmap.Runs(PIECE_SIDE, coverage)) {
            pieces.push_back({run.x / width, run.y / height, run.width / width, run.height / height});
        }
    } else if (bitmap.IsOpaque() == (coverage == Coverage::OPAQUE)) {
        pieces.push_back({0, 0, 1, 1});
    }
    return pieces;
}

/// `rect` is in the atlas's pixels, the rest in SVG units: `pivot` from the sprite's corner, `position` the same point
/// in the document.
Json Describe(const Sprite& sprite, const PixelRect& rect) {
    const Box& box = sprite.box;
    const Point position = sprite.group.pivot.value_or(Point{box.x + box.width / 2, box.y + box.height / 2});
    return {{"id", sprite.group.id},
            {"rect", {rect.x, rect.y, rect.width, rect.height}},
            {"size", {box.width, box.height}},
            {"pivot", {position[0] - box.x, position[1] - box.y}},
            {"position", position},
            {"slice", sprite.group.slice},
            {"inked", Pieces(sprite.bitmap, Coverage::PARTLY)},
            {"opaque", Pieces(sprite.bitmap, Coverage::OPAQUE)},
            {"parent", sprite.group.parent},
            {"hidden", sprite.group.hidden}};
}

Json Index(const Drawing& drawing, const std::vector<Sprite>& sprites, const Atlas& atlas) {
    Json index = {{"scale", drawing.scale},
                  {"width", atlas.bitmap.width},
                  {"height", atlas.bitmap.height},
                  {"origin", drawing.origin}};
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        index["sprites"].push_back(Describe(sprites[i], atlas.rects[i]));
    }
    return index;
}

void Write(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes).flush()) {
        throw std::runtime_error("can't write " + path);
    }
}

std::string EncodePng(const Bitmap& bitmap) {
    std::string png;
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
    };
    stbi_write_force_png_filter = 2;  // "Up" suits gradients, and trying every filter on every row is slow.
    if (!stbi_write_png_to_func(append, &png, bitmap.width, bitmap.height, sizeof(Pixel), bitmap.pixels.data(), 0)) {
        throw std::runtime_error("can't encode the atlas");
    }
    return png;
}

void Bake(const std::filesystem::path& source, const std::string& stem) {
    const Drawing drawing = Drawing::Load(source);
    const Renderer renderer(source, drawing);
    std::vector<Sprite> sprites;
    for (const Group& group : drawing.groups) {
        sprites.push_back(renderer.Render(group));
    }
    const Atlas atlas = Atlas::Pack(sprites);
    std::filesystem::create_directories(std::filesystem::absolute(stem).parent_path());
    Write(stem + ".png", EncodePng(atlas.bitmap));
    Write(stem + ".json", Index(drawing, sprites, atlas).dump() + '\n');
}

}  // namespace
}  // namespace soulstride

namespace {

int Icon(char** argv) {
    soulstride::IconLayout layout{};
    layout.id = argv[3];
    layout.side = std::stoi(argv[4]);
    layout.share = std::stod(argv[5]);
    layout.background = static_cast<unsigned>(std::stoul(argv[6], nullptr, 16));
    if (layout.side <= 0 || layout.share <= 0) {
        throw std::invalid_argument("a bad side or share");
    }
    soulstride::WriteIcon(argv[2], layout, argv[7]);
    return 0;
}

soulstride::Bitmap ReadPng(const char* path) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path, &width, &height, &channels, 4);
    if (!pixels) {
        throw std::runtime_error(std::string("can't read ") + path);
    }
    soulstride::Bitmap bitmap(width, height);
    std::memcpy(bitmap.pixels.data(), pixels, bitmap.pixels.size() * sizeof(soulstride::Pixel));
    stbi_image_free(pixels);
    return bitmap;
}

int Compare(char** argv) {
    const soulstride::Likeness likeness = soulstride::Compare(ReadPng(argv[2]), ReadPng(argv[3]));
    fmt::print("{:.5f} {:.5f}\n", likeness.mean, likeness.worst);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "--compare") {
        try {
            return Compare(argv);
        } catch (const std::exception& error) {
            fmt::print(stderr, "baker: {}\n", error.what());
            return 1;
        }
    }
    if (argc == 8 && std::string_view(argv[1]) == "--icon") {
        try {
            return Icon(argv);
        } catch (const std::exception& error) {
            fmt::print(stderr, "baker: {}: {}\n", argv[2], error.what());
            return 1;
        }
    }
    if (argc != 3) {
        fmt::print(stderr,
                   "usage: baker IN.svg OUT_STEM, baker --icon IN.svg ID SIDE SHARE RRGGBB OUT.png, or baker --compare "
                   "ORIGINAL.png CHANGED.png\n");
        return 2;
    }
    try {
        soulstride::Bake(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "baker: {}: {}\n", argv[1], error.what());
        return 1;
    }
}
