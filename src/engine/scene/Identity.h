#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace soulstride {

/// Gives its object a GUID that is fixed in the scene and never changes between versions of the game.
class Identity final : public Component {
public:
    /// `guid` is in the 8-4-4-4-12 form, in lower case.
    explicit Identity(std::string guid) : _guid(std::move(guid)) {}

    const std::string& Guid() const { return _guid; }

private:
    std::string _guid;
};

}  // namespace soulstride
