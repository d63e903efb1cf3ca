/*
 * Builds a panel on creation, then only swaps its text and plays effects on it. Text and icon are
 * set through pointers that `OnCreated` fills, so both setters need a created object. `ShowFor`
 * runs `Show` at once and `Hide` from a timer.
 */
#include "ui/notices/BaseNotification.h"

#include "core/helpers/Helper.h"
#include "ui/kit/Kit.h"

namespace soulstride {

BaseNotification::BaseNotification(Sprite icon, std::string headingKey, std::string sound)
    : _sprite(icon), _headingKey(std::move(headingKey)), _sound(std::move(sound)) {}

void BaseNotification::OnCreated() {
    Image& panel = GetObject().Add<Image>("ui/kit/panel");
    panel.Row(14).Padding({18, 14, 28, 14}).Place(At::TOP, {0, 108}).Limit({240, 0}, {520, 0});
    _icon = &Kit::DiscIcon(panel, _sprite, 64);
    Widget& lines = Kit::Down(panel, 0).Gather(At::LEFT).Limit({}, {396, 0});
    if (!_headingKey.empty()) {
        Kit::Caption(lines, _headingKey, Theme::VALUE.Sized(24));
    }
    _description = &Kit::Label(lines, Theme::BODY);
}

void BaseNotification::Show() {
    // A hide effect still running from the last showing would otherwise go on over the new one.
    _hideFeedbacks.Stop();
    _showFeedbacks.Play(GetObject());
    PlaySound(_sound, SoundTrack::UI);
}

void BaseNotification::Hide() {
    _hideFeedbacks.Play(GetObject());
}

void BaseNotification::ShowFor(float seconds) {
    Show();
    // The handle turns false if the panel is destroyed before the time is up, where a plain `this`
    // would dangle.
    Helper::RepeatAction(seconds, 0, 1, [panel = Handle<BaseNotification>(this)] {
        if (panel) {
            panel->Hide();
        }
    });
}

void BaseNotification::SetDescription(std::string text) {
    _description->SetText(std::move(text));
}

void SmallNotification::SetDescription(std::string text, Sprite icon) {
    BaseNotification::SetDescription(std::move(text));
    _icon->sprite = icon;
}

}  // namespace soulstride
