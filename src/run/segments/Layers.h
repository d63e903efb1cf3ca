#pragma once

namespace soulstride {

/// The physics layers that the run gives a meaning.
namespace Layer {
inline constexpr const char* PLAYER = "Player";
inline constexpr const char* GROUND = "Ground";
inline constexpr const char* OBSTACLES = "Obstacles";
inline constexpr const char* ENEMY = "Enemy";
inline constexpr const char* TRAPS = "Traps";
inline constexpr const char* PICKUPS = "Pickups";
/// Zones that only set something off.
inline constexpr const char* RELAYS = "Relays";
inline constexpr const char* CAMERA_GROUND = "CameraGroundTrigger";
inline constexpr const char* CAMERA_ZONE = "CameraTriggerZone";
}  // namespace Layer

}  // namespace soulstride
