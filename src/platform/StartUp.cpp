#include "platform/StartUp.h"

#include <cstdio>
#include <cstdlib>
#include <random>

namespace soulstride {

std::optional<std::string> FindGameFiles(StartedDevice& started, Files& files,
                                         const std::filesystem::path& programFolder) {
    Device& device = started.device;
    device.assetFolder = programFolder / "assets";
    device.bakedFolder = programFolder / "baked";
    for (const auto& folder : {device.assetFolder / "data", device.assetFolder / "text", device.bakedFolder / "art"}) {
        if (!files.Exists(folder)) {
            return "the game's files are missing: " + folder.string();
        }
    }
    started.fonts = std::make_unique<Fonts>(device.bakedFolder / "fonts");
    if (!started.fonts->IsComplete()) {
        return "the game's fonts are missing: " + (device.bakedFolder / "fonts").string();
    }
    device.files = &files;
    device.fonts = started.fonts.get();
    return std::nullopt;
}

std::optional<std::string> OpenWindowAndSound(StartedDevice& started, const std::string& title,
                                              double (*unixSeconds)()) {
    std::string error;
    started.display = Display::Open(title, {1280, 720}, error);
    if (!started.display) {
        return error;
    }
    started.sound = SoundDevice::Open();
    if (!started.sound) {
        std::fputs("warning: No sound device was found; the game runs silently.\n", stderr);
    }
    started.input.screenSize = started.display->Size();
    Device& device = started.device;
    device.input = &started.input;
    device.display = started.display.get();
    device.sound = started.sound.get();
    device.unixSeconds = unixSeconds;
    device.seed = std::random_device{}();
    return std::nullopt;
}

int Fail(const std::string& title, const std::string& reason) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), reason.c_str());
    return EXIT_FAILURE;
}

}  // namespace soulstride
