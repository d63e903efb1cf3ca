// The platform of a program that Node runs: the tests and the bot built for the browser's compiler. It has the real
// disk, as the desktop has, but no window, no sound and no second thread. It stands in for the page's way of running,
// which needs a browser.

#include "platform/Application.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/StartUp.h"

namespace soulstride {

/// The folder of the script that Node runs, beside which the build lays out `assets/` and `baked/`.
std::filesystem::path ProgramFolder() {
    char* folder = reinterpret_cast<char*>(EM_ASM_INT(return allocateUTF8(__dirname);));
    const std::filesystem::path path = folder;
    std::free(folder);
    return path;
}

int RunApplication(const std::string& title, const std::function<std::unique_ptr<Application>(const Device&)>& /*make*/,
                   const std::function<std::string(const Device&)>& /*inUse*/) {
    return Fail(title, "a program run by Node has no window to play in");
}

}  // namespace soulstride
