#pragma once

#include <string>

#include "support/Rig.h"

namespace soulstride {

class Enemy;
struct SegmentLayout;

/// Puts the hero on a road of a test's own making.
namespace Road {

/// Lays a bare stretch, then the segment of that resource path over and over. It begins 15 units ahead of the hero.
void Lay(const std::string& path);
/// The same for a Forest segment, 60 wide, with these further members of its layout.
SegmentLayout& LayCustom(const std::string& members = {});
/// How far the hero is into the first of those segments.
float Progress();
/// The first of those segments.
Object& First();

/// Runs until the hero has come that far.
[[nodiscard]] bool RunTo(Rig& rig, float x);
/// Runs into the next fight; null if none begins.
Enemy* RunIntoFight(Rig& rig);
/// Jumps, and dives onto the place `x`.
void StompOn(Rig& rig, float x);

}  // namespace Road

}  // namespace soulstride
