/*
 * Assembles widgets in layers, the larger pieces calling the smaller: `CloseButton` goes through
 * `IconButton` to `PlainButton`, which sets skin and sounds, while texts come from `Label`, to
 * which `Caption` adds a translation key. A function attaches its widget to the parent at once, so
 * the order of calls is the order within a row or column. Nothing is kept between calls; the
 * results are plain references or pointers into the widget tree. Callers may go on changing a
 * result, as `CloseButton` does with the icon's size and the click sound.
 */
#include "ui/kit/Kit.h"

#include "engine/effects/Effect.h"

namespace soulstride::Kit {

namespace {

// Shared by `TextButton` and `PriceButton`, so that the two line up in a column. The header's
// comments quote the number.
constexpr float BUTTON_WIDTH = 224;

/// Plays a dialog's entrance whenever it is shown.
class Entrance final : public Component {
    // Runs at each activation of the dialog's object, so whoever shows a dialog has no effect to
    // start.
    void OnEnabled() override { _effect.Play(GetObject()); }

    Effect _effect{"dialog_open"};
};

}  // namespace

Canvas& Screen(Object& parent, std::string name, int order) {
    return parent.AddChild(std::move(name)).Add<Canvas>(order);
}

Widget& Across(Widget& parent, float spacing, std::string name) {
    return parent.Add(std::move(name)).Row(spacing);
}

Widget& Down(Widget& parent, float spacing, std::string name) {
    return parent.Add(std::move(name)).Column(spacing);
}

Widget& Spacer(Widget& parent) {
    return parent.Add("Spacer").Grow();
}

Image& Panel(Widget& parent, std::string name) {
    Image& panel = parent.Add<Image>(std::move(name), "ui/kit/panel");
    panel.Solid().Padding(18);
    return panel;
}

Image& Row(Widget& parent, std::string name) {
    Image& row = parent.Add<Image>(std::move(name), "ui/kit/row");
    // `ROW_HEIGHT` less the padding above and below is 104 - 8 - 8 = 88, exactly `Theme::TOUCH`,
    // so a button of full height just fits. Change these numbers together.
    row.Row(16).Padding({18, 8, 10, 8}).Height(Theme::ROW_HEIGHT);
    return row;
}

Image& Card(Widget& parent, std::string name) {
    Image& card = parent.Add<Image>(std::move(name), "ui/kit/row");
    card.Column(8).Padding(18, 14);
    return card;
}

Image& Inset(Widget& parent, std::string name) {
    Image& inset = parent.Add<Image>(std::move(name), "ui/kit/inset");
    inset.Padding(14, 10);
    return inset;
}

Widget& List(Widget& parent, std::string name, float spacing) {
    Widget& view = parent.Add<ScrollView>(std::move(name), ScrollView::Axes::VERTICAL, "ui/kit/rounded").Grow();
    // The name goes to the scroll view, but rows must be added to the content returned here, or
    // they would not scroll in its column.
    return view.Add("Content").Column(spacing).Padding({0, 0, 8, 0});
}

Dialog MakeDialog(Widget& parent, std::string name, std::string titleKey, float width) {
    // Created inactive, so the dialog stays hidden while it is built and `Entrance` first plays
    // when someone shows it.
    Object& object = parent.GetObject().AddChild(std::move(name), false);
    Image& backdrop = object.Add<Image>("ui/kit/white", Theme::INK.WithAlpha(0.7f));
    backdrop.stretched = true;
    backdrop.Fill().Solid();
    Image& panel = Panel(backdrop, "Panel");
    // Only the width is fixed; the height follows from what the caller adds below the title.
    panel.Column(14).Padding(30, 24).Place(At::CENTER).Width(width);
    Text& title = Caption(panel, std::move(titleKey), Theme::TITLE).Align(At::CENTER);
    object.Add<Entrance>();
    return {&backdrop, &panel, &title};
}

Text& Label(Widget& parent, TextStyle style, std::string text) {
    return parent.Add<Text>("Label", style, std::move(text));
}

Text& Caption(Widget& parent, std::string key, TextStyle style) {
    Text& label = Label(parent, style);
    // Without a key the label stays blank and is tied to no translation, which leaves its text to
    // the caller.
    return key.empty() ? label : label.SetKey(std::move(key));
}

Image& Icon(Widget& parent, Sprite sprite, float side) {
    Image& icon = parent.Add<Image>("Icon", sprite);
    icon.Size(side, side);
    return icon;
}

Image& DiscIcon(Widget& parent, Sprite sprite, float side) {
    Widget& disc = parent.Add<Image>("Disc", "ui/kit/disc").Size(side, side);
    // `side` measures the disc; the icon gets 76% of it, about 58 for the default of 76. Resizing
    // the returned icon leaves the disc as it is.
    return Icon(disc, sprite, side * 0.76f);
}

IconAmount Amount(Widget& parent, Sprite sprite, TextStyle style, float iconSide) {
    Widget& group = Across(parent, 8, "Amount");
    return {&group, &Icon(group, sprite, iconSide), &Label(group, style)};
}

LabeledBar Bar(Widget& parent, std::string name, Fill fill) {
    ProgressBar& bar = parent.Add<ProgressBar>(std::move(name), "ui/kit/bar_back", Skin(fill));
    bar.Height(32);
    Text& label = Label(bar, Theme::ON_BAR).Align(At::CENTER).Unbroken();
    // The label is a child of the bar and spans it, kept 6 clear of both ends.
    label.Fill({6, 0, 6, 0});
    return {&bar, &label};
}

Button& PlainButton(Widget& parent, std::string name, Tone tone) {
    // A neutral skin is too near to grey for the change alone to tell; such a button fades instead.
    const Sprite disabled = tone == Tone::NEUTRAL ? Sprite() : Sprite("ui/kit/button_disabled");
    Button& button = parent.Add<Button>(std::move(name), Skin(tone), disabled);
    // Defaults for every kind of button built on this one. A caller may replace either sound
    // afterwards.
    button.clickSound = "button";
    button.refusedSound = "denied";
    return button;
}

LabeledButton TextButton(Widget& parent, std::string name, std::string key, Tone tone) {
    Button& button = PlainButton(parent, std::move(name), tone);
    button.Size(BUTTON_WIDTH, Theme::TOUCH).Padding(14, 10);
    // The struct's `icon` is left out here and so stays null.
    return {&button, &Caption(button, std::move(key), Theme::ON_BUTTON).Align(At::CENTER)};
}

LabeledButton PriceButton(Widget& parent, std::string name, Sprite icon, Tone tone) {
    Button& button = PlainButton(parent, std::move(name), tone);
    button.Size(BUTTON_WIDTH, Theme::TOUCH).Row(6).Padding({20, 10, 14, 10});
    Image& image = Icon(button, icon, 42);
    Text& label = Label(button, Theme::ON_BUTTON).Align(At::CENTER);
    // The label takes what the icon leaves, 224 - 20 - 14 - 42 - 6 = 142, and is centred in that
    // rather than in the whole button.
    label.Grow();
    return {&button, &label, &image};
}

LabeledButton IconButton(Widget& parent, std::string name, Sprite icon, Tone tone) {
    Button& button = PlainButton(parent, std::move(name), tone);
    button.Size(Theme::TOUCH, Theme::TOUCH);
    // There is no label, so callers must not follow that pointer.
    return {&button, nullptr, &Icon(button, icon, 60)};
}

Button& CloseButton(Widget& parent, std::string name) {
    // Closes nothing by itself: the caller subscribes to `onClick`.
    const LabeledButton close = IconButton(parent, std::move(name), "icons/ui/close", Tone::DANGER);
    close.icon->Size(48, 48);
    close.button->clickSound = "menu_close";
    return *close.button;
}

Toggle& Switch(Widget& parent, std::string name, std::string captionKey) {
    Toggle& toggle =
        parent.Add<Toggle>(std::move(name), Toggle::Look{"ui/kit/toggle_on", "ui/kit/toggle_off", "ui/kit/knob"});
    toggle.Size(96, Theme::TOUCH);
    toggle.clickSound = "toggle";
    if (!captionKey.empty()) {
        // Reserves a band at the top for the caption, leaving 88 - 28 = 60 for the switch. Without
        // a key the switch has the full height.
        toggle.Padding({0, 28, 0, 0});
        Caption(toggle, std::move(captionKey), Theme::NOTE.Sized(22))
            .Align(At::CENTER)
            .Fill({0, 8, 0, 0}, At::TOP)
            .Height(26);
    }
    return toggle;
}

Slider& MakeSlider(Widget& parent, std::string name) {
    Slider& slider =
        parent.Add<Slider>(std::move(name), Slider::Look{"ui/kit/bar_back", Skin(Fill::GOLD), "ui/kit/knob"});
    slider.Height(Theme::TOUCH);
    return slider;
}

Sprite Skin(Tone tone) {
    // Indexed by the value of `Tone`, so the order must match the enum: `DANGER` is 2 and gives
    // "ui/kit/button_danger". A new tone needs its entry here, or the lookup runs past the end.
    constexpr const char* SKINS[] = {"button", "button_buy", "button_danger", "button_gold", "button_magic"};
    return std::string("ui/kit/") + SKINS[static_cast<int>(tone)];
}

Sprite Skin(Fill fill) {
    // Position is the only link to `Fill`, as some names differ: `EXPERIENCE` is 1 and gives
    // "ui/kit/bar_xp".
    constexpr const char* SKINS[] = {"health", "xp", "gold", "soul", "gem", "white"};
    return std::string("ui/kit/bar_") + SKINS[static_cast<int>(fill)];
}

}  // namespace soulstride::Kit
