#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace soulstride {

class Text;
class Widget;

/// A log on the screen, for devices without a console.
class DebugLog final : public Component, public Single<DebugLog> {
public:
    /// Also writes to the system log, whether or not the scene has a `DebugLog`.
    static void Log(std::string_view text);
    void Clear();
    void Toggle();

private:
    void OnCreated() override;

    std::string _log;
    Widget* _container = nullptr;
    Text* _textUI = nullptr;
};

}  // namespace soulstride
