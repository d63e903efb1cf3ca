#include "engine/graphics/Sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "engine/data/ShippedFiles.h"
#include "engine/scene/Log.h"
#include "platform/Display.h"
#include "platform/Files.h"

namespace soulstride {

namespace {

/// Smaller textures stay for good: loading them again would cost more than they take.
constexpr float LARGE_TEXTURE_PIXELS = 1'200'000;

void ReleaseIfLargeAndUnused(Sheet& sheet) {
    const Vec2 size = sheet.texture ? sheet.texture->Size() : Vec2{};
    if (!sheet.wasDrawn && size.x * size.y > LARGE_TEXTURE_PIXELS) {
        sheet.texture.reset();
        sheet.silhouette.reset();
    }
}

}  // namespace

void SpriteInfo::Members(Record& record) {
    record("id", id);
    record("size", size);
    record("pivot", pivot);
    record("position", position);
    record("parent", parent);
    record("hidden", hidden);
    record("rect", source);
    record("inked", inked);
    record("opaque", opaque);
    if (inked.empty() && opaque.empty()) {
        inked = {{{0, 0}, {1, 1}}};
    }
    Rect borders;
    record("slice", borders);
    slice = {borders.min.x, borders.min.y, borders.size.x, borders.size.y};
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

void ArtLibrary::Prepare(Sprite sprite) {
    Sheet* sheet = sprite ? sprite.Info()->sheet : nullptr;
    if (_display && sheet && !sheet->texture && !sheet->coming.valid() && !sheet->broken && HasArrived(*sheet)) {
        // Without a second thread the picture is decoded when it is first drawn.
        const auto policy = _hasSecondThread ? std::launch::async : std::launch::deferred;
        sheet->coming = std::async(policy, &Display::Decode, _folder / (sheet->name + ".png"), false);
    }
}

Texture* ArtLibrary::TextureOf(Sheet& sheet, bool silhouette) {
    std::unique_ptr<Texture>& texture = silhouette ? sheet.silhouette : sheet.texture;
    if (!texture && !sheet.broken && HasArrived(sheet)) {
        // Scenery is drawn first in a frame, so a left world's can go before the next one's comes in.
        std::ranges::for_each(std::views::values(_sheets), ReleaseIfLargeAndUnused);
        const std::filesystem::path file = _folder / (sheet.name + ".png");
        const std::unique_ptr<Picture> picture =
            !silhouette && sheet.coming.valid() ? sheet.coming.get() : Display::Decode(file, silhouette);
        texture = picture ? _display->MakeTexture(*picture) : nullptr;
        sheet.broken = !texture;
        if (sheet.broken) {
            Log::Error("Can't load the picture " + file.string());
        }
    }
    sheet.wasDrawn = true;
    return texture.get();
}

bool ArtLibrary::HasArrived(const Sheet& sheet) const {
    return _files.HasArrived(_folder / (sheet.name + ".png"));
}

bool ArtLibrary::HasArrived(std::string_view folder) const {
    return _files.HasArrived(_folder / folder);
}

std::vector<std::string> ArtLibrary::SheetsIn(std::string_view folder) const {
    // A sheet's index comes with the program even where its picture follows later.
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(_folder / folder, error)) {
        if (entry.path().extension() == ".json") {
            names.push_back(std::string(folder) + "/" + entry.path().stem().string());
        }
    }
    std::ranges::sort(names);
    return names;
}

void ArtLibrary::ReleaseUnused() {
    for (auto& [name, sheet] : _sheets) {
        ReleaseIfLargeAndUnused(sheet);
        sheet.wasDrawn = false;
    }
}

}  // namespace soulstride
