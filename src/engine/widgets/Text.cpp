/*
 * Holds a string, given directly or by a source that is asked again when the language changes, and
 * lays it out on demand. `Fitted` caches the layout for the current rectangle; setters drop that
 * cache if the layout depends on them, and also call `Invalidate` if the measured size does.
 */
#include "engine/widgets/Text.h"

#include <limits>
#include <set>

#include "engine/graphics/Painter.h"
#include "engine/text/Localization.h"

namespace soulstride {

namespace {

constexpr float SHRINK_STEP = 2;
/// A line is higher than its letters, so it may reach out of its rectangle by this share of the font size.
constexpr float LEADING = Fonts::LINE_HEIGHT - 1;

}  // namespace

Text& Text::SetText(std::string text) {
    // Without this, the next change of language would replace the given text.
    _source = nullptr;
    Show(std::move(text));
    return *this;
}

Text& Text::SetKey(std::string key) {
    return Bind([key = std::move(key)] { return Localize(key); });
}

Text& Text::Bind(std::function<std::string()> source) {
    _source = std::move(source);
    // The subscription is made once and outlives the source; `Rebind` does nothing while there is
    // no source.
    if (!std::exchange(_followsLocale, true)) {
        Texts().onLocaleChanged.Subscribe(this, &Text::Rebind);
    }
    Rebind();
    return *this;
}

Text& Text::Align(Vec2 at) {
    _alignment = at;
    // Alignment changes where lines sit but not how large the text is, so the parents need no new
    // layout.
    _fitted.reset();
    return *this;
}

Text& Text::Unbroken() {
    _unbroken = true;
    _fitted.reset();
    Invalidate();
    return *this;
}

Text& Text::SetColor(Color color) {
    _style.color = color;
    return *this;
}

Text& Text::SetStyle(TextStyle style) {
    _style = style;
    _fitted.reset();
    Invalidate();
    return *this;
}

int Text::LetterCount() {
    return static_cast<int>(Fitted().letters.size());
}

int Text::LineCount() {
    std::set<float> tops;
    for (const TextLayout::Letter& letter : Fitted().letters) {
        tops.insert(letter.position.y);
    }
    return static_cast<int>(tops.size());
}

bool Text::Overflows() {
    return !Fits(Fitted());
}

void Text::OnEnabled() {
    Widget::OnEnabled();
    Rebind();
}

Vec2 Text::MeasureContent(float maxWidth) {
    // The parent is told the size at the full font size; shrinking happens only later, in the
    // rectangle that it gives.
    return TextLayout(_text, _style.typeface, _style.size, LineWidth(maxWidth), 0).size;
}

void Text::Draw(Painter& painter, const Transform& toScreen, float alpha) {
    const TextLayout& layout = Fitted();
    const Rect area = ContentArea();
    const Transform placed = toScreen * Transform::From(area.min + (area.size - layout.size) * _alignment);
    painter.DrawText(layout, _style, placed, alpha, visibleLetters);
}

void Text::Show(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        _fitted.reset();
        Invalidate();
    }
}

void Text::Rebind() {
    // Before the text is created, what the source reads may not exist yet; being enabled catches up.
    if (_source && IsCreated()) {
        Show(_source());
    }
}

const TextLayout& Text::Fitted() {
    const Vec2 room = ContentArea().size;
    // The exchange must come first: behind a short-circuit, a missing layout would leave the old
    // room stored and force another rebuild on the next call.
    if (std::exchange(_fittedTo, room) != room || !_fitted) {
        float size = _style.size;
        _fitted.emplace(_text, _style.typeface, size, LineWidth(room.x), _alignment.x);
        // Size 27 tries 25, 23 and then 22. Each step wraps the text anew, as smaller letters may
        // need fewer lines. A style already at or below the smallest size is left as it is.
        while (!Fits(*_fitted) && size > SMALLEST_SIZE) {
            size = std::max(size - SHRINK_STEP, SMALLEST_SIZE);
            _fitted.emplace(_text, _style.typeface, size, LineWidth(room.x), _alignment.x);
        }
    }
    return *_fitted;
}

float Text::LineWidth(float room) const {
    return _unbroken ? std::numeric_limits<float>::infinity() : room;
}

bool Text::Fits(const TextLayout& layout) const {
    // The half pixel absorbs rounding, so that a rectangle made from the text's own measurement
    // doesn't shrink it.
    const Vec2 room = ContentArea().size + Vec2{0.5f, 0.5f + layout.fontSize * LEADING};
    return layout.size.x <= room.x && layout.size.y <= room.y;
}

}  // namespace soulstride
