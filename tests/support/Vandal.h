#pragma once

#include <string>

#include "engine/scene/RandomSource.h"

/// Damages the game's JSON files as a failing disk or a player's text editor might.
namespace soulstride::Vandal {

/// Either cuts and garbles the bytes, or leaves valid JSON with huge, negative, missing or ill-typed values in it.
std::string Damage(const std::string& json, RandomSource& dice);
/// The same for a save file; mostly inside one of its records.
std::string DamageSave(const std::string& json, RandomSource& dice);
bool IsJson(const std::string& text);

}  // namespace soulstride::Vandal
