#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

/// Warns of item definitions that share a GUID, which the save file could not tell apart.
class ItemValidityChecker final : public Component {
private:
    void OnCreated() override;
};

}  // namespace soulstride
