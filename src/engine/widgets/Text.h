#pragma once

#include "engine/text/TextLayout.h"
#include "engine/widgets/Widget.h"

namespace soulstride {

/// A text that wraps within its rectangle, and shrinks if that isn't enough.
class Text final : public Widget {
public:
    /// Nothing shrinks below this, in canvas pixels.
    static constexpr float SMALLEST_SIZE = 22;

    explicit Text(TextStyle style, std::string text = {}) : _style(style), _text(std::move(text)) {}

    /// Setting the same text again costs nothing.
    Text& SetText(std::string text);
    /// Shows a key of the main table, and follows the language.
    Text& SetKey(std::string key);
    /// Shows what `source` gives: now, whenever the text is enabled, and whenever the language changes.
    Text& Bind(std::function<std::string()> source);
    const std::string& GetText() const { return _text; }

    /// Where the text sits in its rectangle; at first `At::LEFT`.
    Text& Align(Vec2 at);
    /// Keeps it on one line, as a figure should be: it shrinks to fit instead of breaking.
    Text& Unbroken();
    Text& SetColor(Color color);
    Text& SetStyle(TextStyle style);
    const TextStyle& Style() const { return _style; }

    /// For revealing it letter by letter: how many are drawn. Negative shows all.
    int visibleLetters = -1;
    int LetterCount();
    /// True if it doesn't fit its rectangle even at the smallest size.
    bool Overflows();
    /// The size that it is drawn at, once shrunk to fit its rectangle.
    float FittedSize() { return Fitted().fontSize; }
    /// The lines that it is drawn on.
    int LineCount();

private:
    void OnEnabled() override;
    Vec2 MeasureContent(float maxWidth) override;
    void Draw(Painter& painter, const Transform& toScreen, float alpha) override;
    void Show(std::string text);
    void Rebind();
    const TextLayout& Fitted();
    float LineWidth(float room) const;
    bool Fits(const TextLayout& layout) const;

    TextStyle _style;
    std::string _text;
    std::function<std::string()> _source;
    bool _followsLocale = false;
    bool _unbroken = false;
    Vec2 _alignment = At::LEFT;
    std::optional<TextLayout> _fitted;
    Vec2 _fittedTo{};
};

}  // namespace soulstride
