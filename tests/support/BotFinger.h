#pragma once

#include <functional>
#include <string>

namespace soulstride {

class Rig;
class Widget;

/// The bot's only way to act on the game. It never comes down more than four times a second, and a widget that is
/// missing, covered or disabled is no error to it: the touch just doesn't happen.
class BotFinger final {
public:
    explicit BotFinger(Rig& rig) : _rig(rig) {}

    /// Called after each touch of a widget, while whatever it opened or changed is still on the screen.
    std::function<void()> onPressed;

    void TouchWorld(float seconds = 0);
    /// A quick downward swipe over the world.
    void SwipeDown();
    /// False if the touch didn't happen.
    bool Press(const std::string& path, float seconds = 0);
    /// Presses one enabled button of that name after another, until none is left or `most` were pressed.
    void PressEach(const std::string& name, int most);
    /// Turns on every visible switch of that name.
    void SwitchOnEach(const std::string& name);

private:
    bool Press(const std::function<Widget*()>& find, float seconds);
    void Rest();

    Rig& _rig;
    double _readyAt = 0;
};

}  // namespace soulstride
