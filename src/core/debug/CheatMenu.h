#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace soulstride {

class TextNotification;
class Widget;

/// The developers' menu and the HUD's button for it. Only a development build's scene has this component, so its texts
/// are not translated.
class CheatMenu final : public Component, public Single<CheatMenu> {
public:
    void Show();
    void Hide();
    static void OnTogglePowerUpChance(bool on);

private:
    void OnStarted() override;
    void Tick() override;
    void AddCheats(Widget& grid);
    void AddChallenges(Widget& grid);
    void AddTools(Widget& grid);
    void AddSwitches(Widget& grid);
    void AddButton(Widget& parent, const std::string& label, std::function<void()> action);
    /// A button whose action shows nothing by itself, and is confirmed by a notice.
    void AddTool(Widget& parent, const std::string& label, std::function<void()> action);
    void AddSwitch(Widget& parent, const std::string& label, std::function<void(bool)> set);

    Widget* _container = nullptr;
    TextNotification* _confirmation = nullptr;
    bool _logsTouches = false;
};

}  // namespace soulstride
