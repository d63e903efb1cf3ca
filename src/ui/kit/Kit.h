#pragma once

// The pieces that every screen is built from. Each adds a widget to a parent and returns it. A name is what tests tap,
// so give each control of a screen its own.
//
//   Widget& list = Kit::List(page, "Properties");
//   Image& row = Kit::Row(list, "Damage");
//   Kit::DiscIcon(row, "icons/stats/damage");
//   Kit::Caption(row, "Stats/Damage", Theme::LABEL).Grow();
//   Kit::LabeledButton buy = Kit::PriceButton(row, "BuyDamage", "icons/currency/coin");
//   buy.button->onClick.Subscribe(this, &DamageRow::Buy);
//
// A screen may keep plain pointers to widgets that it built and that live exactly as long as it does.

#include "engine/text/Localization.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui/kit/Theme.h"

namespace soulstride::Kit {

enum class Tone { NEUTRAL, BUY, DANGER, GOLD, MAGIC };
enum class Fill { HEALTH, EXPERIENCE, GOLD, SOUL, GEM, WHITE };

struct LabeledButton {
    Button* button = nullptr;
    Text* label = nullptr;
    /// Null unless it has one.
    Image* icon = nullptr;
};

struct LabeledBar {
    ProgressBar* bar = nullptr;
    Text* label = nullptr;
};

struct IconAmount {
    Widget* group = nullptr;
    Image* icon = nullptr;
    Text* amount = nullptr;
};

struct Dialog {
    /// Dims and blocks everything behind it. Show and hide this.
    Widget* backdrop = nullptr;
    /// A column as high as its content, which starts with the title.
    Image* panel = nullptr;
    Text* title = nullptr;
};

/// A child object of `parent` with a canvas of one of `Theme::Order`.
Canvas& Screen(Object& parent, std::string name, int order);

/// Invisible groups.
Widget& Across(Widget& parent, float spacing = Theme::GAP, std::string name = "Row");
Widget& Down(Widget& parent, float spacing = Theme::GAP, std::string name = "Column");
/// Takes the room that a row or column has left.
Widget& Spacer(Widget& parent);

/// The dark, gold-rimmed frame. Touches stop on it.
Image& Panel(Widget& parent, std::string name);
/// A list's line: a padded `Row` of `Theme::ROW_HEIGHT`.
Image& Row(Widget& parent, std::string name);
/// In the colours of a row, but a padded `Column` as high as its content.
Image& Card(Widget& parent, std::string name);
/// A sunken, padded well.
Image& Inset(Widget& parent, std::string name);
/// A scroll view that grows to fill its parent. Returns its content, a column.
Widget& List(Widget& parent, std::string name, float spacing = Theme::GAP);
/// Starts hidden, and pops up whenever it is shown.
Dialog MakeDialog(Widget& parent, std::string name, std::string titleKey, float width);

Text& Label(Widget& parent, TextStyle style, std::string text = {});
/// A text of the main table that follows the language.
Text& Caption(Widget& parent, std::string key, TextStyle style);
Image& Icon(Widget& parent, Sprite sprite, float side = 48);
/// An icon on a dark disc, as at the start of a row. Returns the icon.
Image& DiscIcon(Widget& parent, Sprite sprite, float side = 76);
IconAmount Amount(Widget& parent, Sprite sprite, TextStyle style = Theme::VALUE, float iconSide = 40);
/// 32 high, with a text in its middle. Give it a width, or let it grow.
LabeledBar Bar(Widget& parent, std::string name, Fill fill);

/// A bare button with a skin and sounds, for content of the caller's own. It has no size yet.
Button& PlainButton(Widget& parent, std::string name, Tone tone = Tone::NEUTRAL);
/// 224 × 88. An empty key leaves the label to the caller.
LabeledButton TextButton(Widget& parent, std::string name, std::string key, Tone tone = Tone::NEUTRAL);
/// 224 × 88, an icon before its label.
LabeledButton PriceButton(Widget& parent, std::string name, Sprite icon, Tone tone = Tone::BUY);
/// 88 × 88.
LabeledButton IconButton(Widget& parent, std::string name, Sprite icon, Tone tone = Tone::NEUTRAL);
Button& CloseButton(Widget& parent, std::string name);
/// 96 × 88, with a small caption above the switch if a key is given.
Toggle& Switch(Widget& parent, std::string name, std::string captionKey = {});
/// 88 high. Give it a width, or let it grow.
Slider& MakeSlider(Widget& parent, std::string name);

Sprite Skin(Tone tone);
Sprite Skin(Fill fill);

}  // namespace soulstride::Kit
