#include "engine/graphics/Sprite.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/ShippedFiles.h"
#include "engine/scene/Log.h"
#include "platform/Display.h"

namespace soulstride {

namespace {

/// Smaller textures stay for good: loading them again would cost more than they take.
constexpr float LARGE_TEXTURE_PIXELS = 1024 * 1024;
constexpr double UNUSED_SECONDS = 2;

std::vector<float> ReadFour(Record& record, std::string_view key) {
    std::vector<float> numbers;
    record(key, numbers);
    numbers.resize(4);
    return numbers;
}

}  // namespace

void SpriteInfo::Members(Record& record) {
    record("id", id);
    record("size", size);
    record("pivot", pivot);
    record("position", position);
    record("parent", parent);
    record("hidden", hidden);
    const std::vector<float> rect = ReadFour(record, "rect");
    const std::vector<float> borders = ReadFour(record, "slice");
    source = {{rect[0], rect[1]}, {rect[2], rect[3]}};
    slice = {borders[0], borders[1], borders[2], borders[3]};
}

Sheet::Sheet() = default;
Sheet::~Sheet() = default;

void Sheet::Members(Record& record) {
    record("origin", origin);
    record("sprites", sprites);
}

Sprite::Sprite(std::string_view name) : _info(name.empty() ? nullptr : Art().FindSprite(name)) {}

std::string Sprite::ToText() const {
    return _info ? _info->sheet->name + "/" + _info->id : std::string();
}

Sheet& ArtLibrary::FindSheet(std::string_view name) {
    if (const auto found = _sheets.find(name); found != _sheets.end()) {
        return found->second;
    }
    Sheet& sheet = _sheets[std::string(name)];
    sheet.name = name;
    ReadShippedJson(
        _folder / (sheet.name + ".json"), [&sheet](Record& record) { record.Value(sheet); }, false);
    for (SpriteInfo& sprite : sheet.sprites) {
        sprite.sheet = &sheet;
    }
    return sheet;
}

const SpriteInfo* ArtLibrary::FindSprite(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    const std::vector<SpriteInfo>& sprites = FindSheet(name.substr(0, slash)).sprites;
    const auto found = std::ranges::find(sprites, name.substr(slash + 1), &SpriteInfo::id);
    if (found == sprites.end()) {
        Log::Error(fmt::format("Missing sprite: {}", name));
        return nullptr;
    }
    return &*found;
}

Texture* ArtLibrary::TextureOf(Sheet& sheet, bool silhouette) {
    std::unique_ptr<Texture>& texture = silhouette ? sheet.silhouette : sheet.texture;
    if (!texture && !sheet.broken) {
        const std::filesystem::path file = _folder / (sheet.name + ".png");
        texture = _display->LoadTexture(file, silhouette);
        sheet.broken = !texture;
        if (sheet.broken) {
            Log::Error("Can't load the picture " + file.string());
        }
    }
    sheet.lastDrawn = _now;
    return texture.get();
}

void ArtLibrary::ReleaseUnused(double realSeconds) {
    for (auto& [name, sheet] : _sheets) {
        const Vec2 size = sheet.texture ? sheet.texture->Size() : Vec2{};
        if (size.x * size.y > LARGE_TEXTURE_PIXELS && _now - sheet.lastDrawn > UNUSED_SECONDS) {
            sheet.texture.reset();
            sheet.silhouette.reset();
        }
    }
    _now = realSeconds;
}

}  // namespace soulstride
