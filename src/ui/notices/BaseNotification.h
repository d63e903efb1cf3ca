#pragma once

#include <string>

#include "engine/effects/Effect.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace soulstride {

class Image;
class Text;

/// A panel that drops in below the top bar: an icon, a heading unless it has none, and a line of text. It lets touches
/// through. Add it to an inactive child of a canvas.
class BaseNotification : public Component {
public:
    virtual void Show();
    virtual void Hide();
    /// Seconds of game time.
    void ShowFor(float seconds);
    void SetDescription(std::string text);

protected:
    BaseNotification(Sprite icon, std::string headingKey, std::string sound);

    Image* _icon = nullptr;

private:
    void OnCreated() override;

    Sprite _sprite;
    std::string _headingKey;
    std::string _sound;
    Text* _description = nullptr;
    Effect _showFeedbacks{"notice_show"};
    Effect _hideFeedbacks{"notice_hide"};
};

class SmallNotification final : public BaseNotification {
public:
    SmallNotification() : BaseNotification({}, {}, "notification") {}

    void SetDescription(std::string text, Sprite icon);
};

/// A plain line of text, for a screen that answers outside the queue of notices.
class TextNotification final : public BaseNotification {
public:
    TextNotification() : BaseNotification("icons/ui/check", {}, "notification") {}

    void UpdateUI(std::string text) { SetDescription(std::move(text)); }
};

/// Announces a new quest, or a completed one.
class NewQuestNotification final : public BaseNotification {
public:
    NewQuestNotification(Sprite icon, std::string headingKey, std::string sound)
        : BaseNotification(icon, std::move(headingKey), std::move(sound)) {}
};

class CraftingNotification final : public BaseNotification {
public:
    CraftingNotification() : BaseNotification("icons/menu/crafting", "Menu/Crafting", "craft_done") {}
};

}  // namespace soulstride
