#pragma once

// The measurements that need a process of their own. Each runs through the real start-up and the real frame loop, and
// returns its exit code.

namespace soulstride {

int ShowEmptyWindow();
int ShowTitleScreen();
/// Touches the title screen and visits all four worlds. Reports `load_ms`, `fps` and `peak_rss_mb`.
int TourTheWorlds();

}  // namespace soulstride
