#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/TextLayout.h"

namespace soulstride {

/// Texts that pop up, drift away and fade. They exist only for the eye.
class FloatingTexts final : public Drawable {
public:
    struct Style {
        TextStyle text;
        /// Shown before the text, unless `Spawn` is given another.
        Sprite icon{};
        /// Seconds.
        float lifetime = 0.9f;
        /// World units that it drifts along its direction, and at most to either side.
        float travel = 2;
        float scatter = 0.6f;
        /// Drawn over the interface and in real time; positions are then the window's pixels (`Widget::ScreenRect`).
        bool overlay = false;
    };

    explicit FloatingTexts(Style style) : Drawable(SortingLayer::TEXTS), _style(style) {}

    /// `intensity` scales its size.
    void Spawn(std::string text, Vec2 position, Vec2 direction = {0, 1}, float intensity = 1, Sprite icon = {});
    /// The texts in the air, oldest first.
    std::vector<std::string> Showing() const;

    void Draw(Painter& painter, const Appearance& appearance) override;
    void DrawOverlay(Painter& painter);

private:
    struct Entry {
        std::string text;
        Sprite icon;
        Vec2 position;
        Vec2 drift;
        float intensity;
        float age = 0;
        std::optional<TextLayout> layout{};
    };

    void Animate() override;
    void DrawEntry(Painter& painter, Entry& entry, Vec2 pixel) const;

    Style _style;
    std::vector<Entry> _entries;
};

}  // namespace soulstride
