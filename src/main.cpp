#include "engine/Engine.h"
#include "engine/text/Localization.h"
#include "scenes/Scenes.h"

int main() {
    using namespace soulstride;
    return RunApplication(
        "Soulstride",
        [](const Device& device) {
            auto engine = std::make_unique<Engine>(device);
            StartGame();
            return engine;
        },
        [](const Device& device) { return LocalizeBeforeStart(device, "Start/FolderInUse"); });
}
