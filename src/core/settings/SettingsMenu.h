#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace soulstride {

class Sprite;
class Toggle;
class Widget;

/// The settings page: volumes, mutes, the language and the display's options. Every change takes effect at once.
class SettingsMenu final : public Component {
private:
    void OnCreated() override;
    void OnDisabled() override;
    void BuildSound(Widget& column);
    void BuildOptions(Widget& column);
    void AddVolume(Widget& column, SoundTrack track, Sprite icon, float volume, std::function<void(float)> onChanged);
    void AddOption(Widget& column, const std::string& name, Sprite icon, bool on, std::function<void(bool)> onChanged);
    void OnToggleMaster(bool muted);

    std::vector<Toggle*> _trackMuteToggles;
};

/// Makes the running game follow the stored options, from its first frame on.
class SettingsController final : public Component, public Single<SettingsController> {
public:
    void Apply() const;

private:
    void OnStarted() override { Apply(); }
};

}  // namespace soulstride
