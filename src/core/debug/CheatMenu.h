#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace soulstride {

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
    void AddCheats(Widget& grid);
    void AddChallenges(Widget& grid);
    void AddTools(Widget& grid);
    void AddSwitches(Widget& grid);
    void AddButton(Widget& parent, const std::string& label, std::function<void()> action);
    void AddSwitch(Widget& parent, const std::string& label, std::function<void(bool)> set);

    Widget* _container = nullptr;
};

}  // namespace soulstride
