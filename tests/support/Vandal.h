#pragma once

#include <string>

#include "engine/scene/RandomSource.h"

/// Damages the game's JSON files as a failing disk or a player's text editor might.
namespace soulstride::Vandal {

/// Either cuts and garbles the bytes, or leaves valid JSON with huge, negative, missing or ill-typed values in it.
std::string Damage(const std::string& json, RandomSource& dice);
/// The same for a save file; mostly inside one of its records.
std::string DamageSave(const std::string& json, RandomSource& dice);
/// Damage to a save of this version that leaves valid JSON, and that no such save has: a key renamed in the envelope,
/// an entry or a record; a GUID nulled or changed; a record nulled, an entry repeated. A load must always notice it.
/// `kind` is told which it was.
std::string DamageForm(const std::string& json, RandomSource& dice, std::string_view& kind);
/// Renames a key of one of the record's objects, at any depth.
std::string RenameKeyInRecord(const std::string& record, RandomSource& dice);
bool IsJson(const std::string& text);

}  // namespace soulstride::Vandal
