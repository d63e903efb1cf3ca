/*
 * Keeps a growing text and shows it in a panel that starts hidden. The label gets the whole text
 * after each new line, and lines are gathered even while the panel is hidden.
 */
#include "core/debug/DebugLog.h"

#include "engine/scene/Log.h"
#include "ui/kit/Kit.h"

namespace soulstride {

void DebugLog::OnCreated() {
    Canvas& screen = Kit::Screen(GetObject(), "DebugLogScreen", Theme::Order::NOTICES);
    _container = &Kit::Panel(screen, "DebugLog").Column().Padding(18).Size(560, 280).Place(At::RIGHT, {-10, 60});
    _textUI = &Kit::Label(Kit::List(*_container, "Lines"), Theme::NOTE);
    _container->SetVisible(false);
}

void DebugLog::Log(std::string_view text) {
    if (DebugLog* panel = Instance()) {
        panel->_textUI->SetText(panel->_log.append(text).append("\n"));
    }
    // Within this class a bare `Log` names the method, so the namespace is needed.
    soulstride::Log::Info(text);
}

void DebugLog::Clear() {
    _log.clear();
    _textUI->SetText({});
}

void DebugLog::Toggle() {
    _container->SetVisible(!_container->IsVisible());
}

}  // namespace soulstride
