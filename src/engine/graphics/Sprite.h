#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace soulstride {

class Display;
class Files;
class Picture;
class Record;
class Texture;
struct Sheet;

/// How many units of the art make one world unit.
inline constexpr float ART_UNITS_PER_WORLD_UNIT = 48;

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// One picture of a sheet, as the art baker describes it. Lengths are in art units, with y down.
struct SpriteInfo {
    std::string id;
    /// In the atlas, in pixels.
    Rect source;
    Vec2 size{};
    Vec2 pivot{};
    /// Of the pivot, in the drawing.
    Vec2 position{};
    Insets slice;
    /// The parts that have anything to draw, as shares of the size, apart from `opaque`. A small sprite is one part.
    std::vector<Rect> inked;
    /// The parts without a see-through pixel, nor one next to them, which need no blending.
    std::vector<Rect> opaque;
    std::string parent;
    bool hidden = false;
    Sheet* sheet = nullptr;

    void Members(Record& record);
};

/// The sprites baked from one drawing. Its textures exist only while it is being drawn.
struct Sheet {
    Sheet();
    ~Sheet();

    std::string name;
    Vec2 origin{};
    std::vector<SpriteInfo> sprites;
    std::unique_ptr<Texture> texture;
    /// The same shapes in plain white, for flashes and outlines.
    std::unique_ptr<Texture> silhouette;
    /// The picture, while it is being read ahead of its first drawing.
    std::future<std::unique_ptr<Picture>> coming;
    bool wasDrawn = false;
    bool broken = false;

    void Members(Record& record);
};

/// Names a picture, such as "icons/currency/coin"; cheap to copy. In data it is that name. A name that the art doesn't
/// have logs an error and gives the empty sprite, which draws nothing.
class Sprite final {
public:
    Sprite() = default;
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

    static std::optional<Sprite> FromText(std::string_view name) { return Sprite(name); }
    std::string ToText() const;

    const SpriteInfo* Info() const { return _info; }
    /// In art units.
    Vec2 Size() const { return _info ? _info->size : Vec2{}; }
    explicit operator bool() const { return _info != nullptr; }
    bool operator==(const Sprite&) const = default;

private:
    const SpriteInfo* _info = nullptr;
};

/// The baked art: reads a sheet's index when it is first named and its picture when it is first drawn.
class ArtLibrary final {
public:
    /// The pictures are read from `folder` once `files` has them, and ahead of their drawing where there is a second
    /// thread.
    ArtLibrary(std::filesystem::path folder, Display* display, const Files& files, bool hasSecondThread)
        : _folder(std::move(folder)), _display(display), _files(files), _hasSecondThread(hasSecondThread) {}

    /// A missing sheet logs an error and has no sprites.
    Sheet& FindSheet(std::string_view name);
    const SpriteInfo* FindSprite(std::string_view name);
    /// Starts reading the picture of the sprite's sheet on another thread, so that its first drawing only has to hand
    /// it to the renderer. Without a display it does nothing.
    void Prepare(Sprite sprite);
    /// Null if the picture can't be loaded, or hasn't arrived yet.
    Texture* TextureOf(Sheet& sheet, bool silhouette);
    /// False while the sheet's picture is still on its way to the program.
    bool HasArrived(const Sheet& sheet) const;
    /// Of every sheet in a folder of the art, such as "figures".
    bool HasArrived(std::string_view folder) const;
    /// The names of the sheets in a folder of the art, such as "figures/hero" in "figures".
    std::vector<std::string> SheetsIn(std::string_view folder) const;
    /// Called before each drawn frame. Frees scenery that has gone out of sight, such as a left world's.
    void ReleaseUnused();

private:
    std::filesystem::path _folder;
    Display* _display;
    const Files& _files;
    bool _hasSecondThread;
    std::map<std::string, Sheet, std::less<>> _sheets;
};

ArtLibrary& Art();

}  // namespace soulstride
