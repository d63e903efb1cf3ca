#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/Rig.h"

namespace soulstride {

/// One screen of the game and the way to it. `scripts/screenshots` draws each, and a test checks each one's layout.
/// A shot lets its screen settle (`rig.Advance`) before it returns. Define them at namespace scope in `tests/shots/`:
///
///   const Shot SETTINGS{"settings", [](Rig& rig) { rig.Tap("MenuButton"); rig.Tap("SettingsTab"); }};
struct Shot {
    Shot(std::string shotName, std::function<void(Rig&)> arrangeShot, Rig::Start from = Rig::Start::PLAYING,
         bool withTutorial = false);

    /// Ordered by name.
    static std::vector<const Shot*> All();

    /// Starts a game in that language, and takes it to this screen.
    std::unique_ptr<Rig> Stage(Rig::Options options, const std::string& locale) const;

    std::string name;
    std::function<void(Rig&)> arrange;
    Rig::Start start;
    bool tutorial;
};

}  // namespace soulstride
