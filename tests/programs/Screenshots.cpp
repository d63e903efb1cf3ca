// Saves a PNG of every screen in each language, drawn by the real renderer.

#include <fmt/format.h>

#include "platform/Display.h"
#include "support/Shots.h"

using namespace soulstride;

namespace {

bool Capture(const Shot& shot, const std::string& locale, Display& display, const std::filesystem::path& folder) {
    try {
        const auto rig = shot.Stage({.screenSize = display.Size(), .display = &display}, locale);
        for (const std::string& error : rig->Errors()) {
            fmt::print(stderr, "{} ({}): {}\n", shot.name, locale, error);
        }
        return display.SavePng(folder / fmt::format("{}.{}.png", shot.name, locale));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} ({}): {}\n", shot.name, locale, error.what());
        return false;
    }
}

}  // namespace

int main(int count, char** arguments) {
    std::string error = "usage: soulstride_shots FOLDER [NAME-PREFIX [WIDTH HEIGHT]]";
    const Vec2 size = count > 4 ? Vec2(std::atoi(arguments[3]), std::atoi(arguments[4])) : Vec2(1280, 720);
    const auto display = count > 1 ? Display::Open("Soulstride", size, error) : nullptr;
    if (!display) {
        fmt::print(stderr, "{}\n", error);
        return EXIT_FAILURE;
    }
    std::filesystem::create_directories(arguments[1]);
    bool succeeded = true;
    for (const Shot* shot : Shot::All()) {
        for (const std::string locale : {"en", "de"}) {
            if (count < 3 || shot->name.starts_with(arguments[2])) {
                succeeded &= Capture(*shot, locale, *display, arguments[1]);
            }
        }
    }
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
