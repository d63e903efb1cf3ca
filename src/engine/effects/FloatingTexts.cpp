#include "engine/effects/FloatingTexts.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Curve.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Clock.h"
#include "engine/scene/RandomSource.h"
#include "engine/widgets/Canvas.h"

namespace soulstride {

namespace {

constexpr std::size_t MOST_TEXTS = 24;
/// Shares of a text's life.
constexpr float POP_UNTIL = 0.18f;
constexpr float FADE_FROM = 0.65f;

}  // namespace

void FloatingTexts::Spawn(std::string text, Vec2 position, Vec2 direction, float intensity, Sprite icon) {
    if (_entries.size() >= MOST_TEXTS) {
        _entries.erase(_entries.begin());
    }
    const Vec2 drift = direction * _style.travel + Vec2{DecorDice().Range(-_style.scatter, _style.scatter), 0};
    _entries.push_back({std::move(text), icon ? icon : _style.icon, position, drift, intensity});
}

std::vector<std::string> FloatingTexts::Showing() const {
    std::vector<std::string> texts;
    for (const Entry& entry : _entries) {
        texts.push_back(entry.text);
    }
    return texts;
}

void FloatingTexts::Animate() {
    for (Entry& entry : _entries) {
        entry.age += _style.overlay ? Time().RealDelta() : Time().Delta();
    }
    std::erase_if(_entries, [this](const Entry& entry) { return entry.age >= _style.lifetime; });
}

void FloatingTexts::Draw(Painter& painter, const Appearance& /*appearance*/) {
    for (Entry& entry : _entries) {
        if (!_style.overlay) {
            DrawEntry(painter, entry, Camera::Main()->WorldToScreen()(entry.position));
        }
    }
}

void FloatingTexts::DrawOverlay(Painter& painter) {
    for (Entry& entry : _entries) {
        if (_style.overlay) {
            DrawEntry(painter, entry, entry.position);
        }
    }
}

void FloatingTexts::DrawEntry(Painter& painter, Entry& entry, Vec2 pixel) const {
    if (!entry.layout) {
        entry.layout.emplace(entry.text, _style.text.typeface, std::round(_style.text.size * entry.intensity), 1e6f, 0);
    }
    const float life = entry.age / _style.lifetime;
    const float density = Canvas::ScaleFactor();
    const Vec2 drift = entry.drift * Vec2{1, -1} * (Eased(Ease::out, life) * ART_UNITS_PER_WORLD_UNIT * density);
    const float scale = density * (0.4f + 0.6f * Eased(Ease::back, life / POP_UNTIL));
    const float alpha = Lerp(1.0f, 0.0f, (life - FADE_FROM) / (1 - FADE_FROM));
    const Vec2 size = entry.layout->size;
    const float iconRoom = entry.icon ? size.y * 1.1f : 0;
    const Transform toScreen =
        Transform::From(pixel + drift, 0, Vec2{scale}) * Transform::From((Vec2{iconRoom, 0} - size) * 0.5f);
    painter.DrawFitted(entry.icon, toScreen, {{-iconRoom, 0}, Vec2{size.y}}, WHITE.Faded(alpha));
    painter.DrawText(*entry.layout, _style.text, toScreen, alpha);
}

}  // namespace soulstride
