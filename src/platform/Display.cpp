#include "platform/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/Input.h"

namespace soulstride {

namespace {

constexpr std::int64_t MOUSE_FINGER = -1;
constexpr float PINCH_PER_WHEEL_STEP = 90;

constexpr std::pair<SDL_Keycode, Key> KEYS[] = {{SDLK_ESCAPE, Key::ESCAPE},
                                                {SDLK_AC_BACK, Key::ESCAPE},
                                                {SDLK_SPACE, Key::SPACE},
                                                {SDLK_UP, Key::UP},
                                                {SDLK_DOWN, Key::DOWN},
                                                {SDLK_LEFT, Key::LEFT},
                                                {SDLK_RIGHT, Key::RIGHT},
                                                {SDLK_1, Key::DIGIT_1},
                                                {SDLK_2, Key::DIGIT_2},
                                                {SDLK_3, Key::DIGIT_3},
                                                {SDLK_KP_1, Key::KEYPAD_1},
                                                {SDLK_KP_2, Key::KEYPAD_2},
                                                {SDLK_a, Key::A},
                                                {SDLK_b, Key::B},
                                                {SDLK_c, Key::C},
                                                {SDLK_d, Key::D},
                                                {SDLK_n, Key::N},
                                                {SDLK_q, Key::Q},
                                                {SDLK_s, Key::S},
                                                {SDLK_v, Key::V},
                                                {SDLK_z, Key::Z}};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Display::State NextState(Display::State state, const SDL_Event& event) {
    const int change = event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING || state == Display::State::CLOSED) {
        return Display::State::CLOSED;
    }
    if (event.type == SDL_APP_WILLENTERBACKGROUND || change == SDL_WINDOWEVENT_MINIMIZED ||
        change == SDL_WINDOWEVENT_HIDDEN) {
        return Display::State::SUSPENDED;
    }
    const bool isBack = event.type == SDL_APP_DIDENTERFOREGROUND || change == SDL_WINDOWEVENT_RESTORED ||
                        change == SDL_WINDOWEVENT_MAXIMIZED || change == SDL_WINDOWEVENT_SHOWN;
    return isBack ? Display::State::VISIBLE : state;
}

void Forward(const SDL_Event& event, Vec2 windowSize, Input& input) {
    const auto place = [&input](Vec2 share) { return Vec2{share.x, 1 - share.y} * input.screenSize; };
    const auto finger = [&] { return place({event.tfinger.x, event.tfinger.y}); };
    const auto click = [&] { return place(Vec2(event.button.x, event.button.y) / windowSize); };
    switch (event.type) {
        case SDL_FINGERDOWN:
            return input.FingerDown(event.tfinger.fingerId, finger());
        case SDL_FINGERMOTION:
            return input.FingerMoved(event.tfinger.fingerId, finger());
        case SDL_FINGERUP:
            return input.FingerUp(event.tfinger.fingerId, finger());
        case SDL_MOUSEBUTTONDOWN:
            return event.button.button == SDL_BUTTON_LEFT ? input.FingerDown(MOUSE_FINGER, click()) : void();
        case SDL_MOUSEBUTTONUP:
            return event.button.button == SDL_BUTTON_LEFT ? input.FingerUp(MOUSE_FINGER, click()) : void();
        case SDL_MOUSEMOTION:
            return input.FingerMoved(MOUSE_FINGER, place(Vec2(event.motion.x, event.motion.y) / windowSize));
        case SDL_MOUSEWHEEL:
            return input.WheelTurned(event.wheel.preciseY * PINCH_PER_WHEEL_STEP);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            for (const auto& [code, key] : KEYS) {
                if (code == event.key.keysym.sym) {
                    input.KeyChanged(key, event.type == SDL_KEYDOWN);
                }
            }
    }
}

/// Without a display SDL falls back on drivers that show nothing, which is only right when someone asked for them.
bool IsBlindFallback() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

Vertex Mix(const Vertex& from, const Vertex& to, float share) {
    Vertex mixed{glm::mix(from.position, to.position, share), {}, glm::mix(from.uv, to.uv, share)};
    mixed.uv = glm::clamp(mixed.uv, 0.0f, 1.0f);
    for (std::size_t i = 0; i < std::size(mixed.color); ++i) {
        mixed.color[i] = static_cast<std::uint8_t>(std::lround(std::lerp(from.color[i], to.color[i], share)));
    }
    return mixed;
}

/// SDL's own rasteriser, its last resort, multiplies a triangle's area by texture coordinates in 32 bits. Given a large
/// triangle it reads outside the texture, so it gets large quads as tiles.
std::vector<Vertex> CutIntoTiles(std::span<const Vertex> vertices) {
    constexpr float LONGEST_SIDE = 256;
    std::vector<Vertex> tiles;
    for (; !vertices.empty(); vertices = vertices.subspan(4)) {
        const Vec2 sides{glm::distance(vertices[0].position, vertices[1].position),
                         glm::distance(vertices[0].position, vertices[3].position)};
        const Vec2 counts = glm::ceil(sides / LONGEST_SIDE);
        const auto at = [&](float column, float row) {
            const Vec2 share = Vec2{column, row} / counts;
            return Mix(Mix(vertices[0], vertices[1], share.x), Mix(vertices[3], vertices[2], share.x), share.y);
        };
        for (float y = 0; y < counts.y; ++y) {
            for (float x = 0; x < counts.x; ++x) {
                tiles.insert(tiles.end(), {at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y + 1)});
            }
        }
    }
    return tiles;
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

Picture::~Picture() {
    SDL_FreeSurface(_surface);
}

Texture::~Texture() {
    SDL_DestroyTexture(_texture);
}

void Texture::WriteCoverage(int x, int y, int width, int height, std::span<const std::uint8_t> alpha) {
    std::vector<Uint32> pixels(alpha.size());
    std::ranges::transform(alpha, pixels.begin(), [](Uint32 coverage) { return coverage << 24 | 0xffffff; });
    const SDL_Rect area{x, y, width, height};
    SDL_UpdateTexture(_texture, &area, pixels.data(), width * 4);
}

std::unique_ptr<Display> Display::Open(const std::string& title, Vec2 size, std::string& error) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || IsBlindFallback()) {
        error = "there is no display to open a window on";
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        error = std::string("can't open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 640, 360);
    return std::unique_ptr<Display>(new Display(window, renderer));
}

Display::Display(SDL_Window* window, SDL_Renderer* renderer)
    : _window(window), _renderer(renderer), _isSoftware(IsSoftware(renderer)) {}

Display::~Display() {
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::State Display::Pump(Input& input) {
    if (_state == State::SUSPENDED) {
        SDL_WaitEvent(nullptr);
    }
    int width = 1, height = 1;
    SDL_GetWindowSize(_window, &width, &height);
    input.screenSize = Size();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        _state = NextState(_state, event);
        Forward(event, Vec2(width, height), input);
    }
    return _state;
}

Vec2 Display::Size() const {
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return Vec2(std::max(width, 1), std::max(height, 1));
}

std::string Display::DriverName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(_renderer, &info) == 0 ? info.name : "";
}

std::unique_ptr<Picture> Display::Decode(const std::filesystem::path& file, bool silhouette) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) {
        return nullptr;
    }
    if (silhouette && surface->format->BytesPerPixel == 4) {
        for (Uint32& pixel : std::span(static_cast<Uint32*>(surface->pixels), surface->h * surface->pitch / 4)) {
            pixel |= ~surface->format->Amask;
        }
    }
    return std::make_unique<Picture>(surface);
}

std::unique_ptr<Texture> Display::MakeTexture(const Picture& picture) {
    SDL_Surface* surface = picture._surface;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    return texture ? std::make_unique<Texture>(texture, Vec2(surface->w, surface->h)) : nullptr;
}

std::unique_ptr<Texture> Display::MakeBlankTexture(int side) {
    auto texture = std::make_unique<Texture>(
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side), Vec2(side, side));
    texture->WriteCoverage(0, 0, side, side, std::vector<std::uint8_t>(side * side));
    return texture;
}

void Display::Clear() {
    SetClip(std::nullopt);
    SDL_SetRenderDrawColor(_renderer, 0x14, 0x0d, 0x1c, 255);
    SDL_RenderClear(_renderer);
}

void Display::SetClip(std::optional<Rect> clip) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const Rect rect = clip.value_or(Rect{});
    const SDL_Rect area{whole(rect.min.x), whole(rect.min.y), whole(rect.size.x), whole(rect.size.y)};
    SDL_RenderSetClipRect(_renderer, clip ? &area : nullptr);
}

void Display::DrawQuads(Texture* texture, Blend blend, std::span<const Vertex> vertices) {
    std::vector<Vertex> tiles;
    if (texture && _isSoftware) {
        vertices = tiles = CutIntoTiles(vertices);
    }
    if (vertices.empty()) {
        return;
    }
    const std::size_t indexCount = vertices.size() / 4 * 6;
    for (int first = static_cast<int>(_indices.size() / 6 * 4); _indices.size() < indexCount; first += 4) {
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    const SDL_BlendMode mode = blend == Blend::ADD       ? SDL_BLENDMODE_ADD
                               : blend == Blend::REPLACE ? SDL_BLENDMODE_NONE
                                                         : SDL_BLENDMODE_BLEND;
    texture ? SDL_SetTextureBlendMode(texture->_texture, mode) : SDL_SetRenderDrawBlendMode(_renderer, mode);
    const Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(_renderer, texture ? texture->_texture : nullptr, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                          static_cast<int>(vertices.size()), _indices.data(), static_cast<int>(indexCount),
                          sizeof(int));
}

bool Display::SavePng(const std::filesystem::path& file) {
    const Vec2 size = Size();
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 24,
                                                         SDL_PIXELFORMAT_RGB24),
                          SDL_FreeSurface);
    return surface &&
           SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) == 0 &&
           IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

void Display::Present() {
    SDL_RenderPresent(_renderer);
}

}  // namespace soulstride
