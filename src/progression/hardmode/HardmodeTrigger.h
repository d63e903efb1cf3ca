#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

/// The start line of a hard-mode run. Its object carries a trigger collider.
class HardmodeTrigger final : public Component {
private:
    void OnContactBegin(Collider& other) override;
};

}  // namespace soulstride
