#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Geometry.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace soulstride {

class Input;

struct Vertex {
    Vec2 position;
    std::uint8_t color[4];
    Vec2 uv;
};

/// How a drawn pixel meets what is under it. `REPLACE` suits only opaque pixels, on which it looks like `MIX`, and is
/// cheaper for a rasteriser in software.
enum class Blend { MIX, ADD, REPLACE };

class Texture final {
public:
    Texture(SDL_Texture* texture, Vec2 size) : _texture(texture), _size(size) {}
    Texture(const Texture&) = delete;
    ~Texture();

    Vec2 Size() const { return _size; }
    /// Writes white with the given coverage into a rectangle of it.
    void WriteCoverage(int x, int y, int width, int height, std::span<const std::uint8_t> alpha);

private:
    friend class Display;

    SDL_Texture* _texture;
    Vec2 _size;
};

/// A decoded picture file, not yet handed to the renderer.
class Picture final {
public:
    explicit Picture(SDL_Surface* surface) : _surface(surface) {}
    Picture(const Picture&) = delete;
    ~Picture();

private:
    friend class Display;

    SDL_Surface* _surface;
};

/// The window: what it draws, and what the player does to it. Lengths are pixels from the top left, y down.
class Display final {
public:
    enum class State { VISIBLE, SUSPENDED, CLOSED };

    /// Null, with the reason in `error`, if there is no display to open a window on.
    static std::unique_ptr<Display> Open(const std::string& title, Vec2 size, std::string& error);
    Display(const Display&) = delete;
    ~Display();

    /// Hands what has happened to `input`. While the game is suspended it sleeps until something does.
    State Pump(Input& input);
    Vec2 Size() const;
    std::string DriverName() const;

    /// Null if the file can't be read. A silhouette keeps only the picture's shape, in white. Any thread may call it.
    static std::unique_ptr<Picture> Decode(const std::filesystem::path& file, bool silhouette);
    std::unique_ptr<Texture> MakeTexture(const Picture& picture);
    std::unique_ptr<Texture> MakeBlankTexture(int side);

    void Clear();
    void SetClip(std::optional<Rect> clip);
    /// Four vertices a quad, in order around it.
    void DrawQuads(Texture* texture, Blend blend, std::span<const Vertex> vertices);
    /// Call it before `Present`.
    bool SavePng(const std::filesystem::path& file);
    void Present();

private:
    Display(SDL_Window* window, SDL_Renderer* renderer);

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    /// SDL's own rasteriser, which needs large quads cut up. A renderer keeps its kind.
    bool _isSoftware;
    State _state = State::VISIBLE;
    std::vector<int> _indices;
};

}  // namespace soulstride
