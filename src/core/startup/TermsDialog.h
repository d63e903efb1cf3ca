#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

/// Shows the terms at the first start. The game can be played once they are accepted.
class TermsDialog final : public Component {
public:
    Event<> onPlayButtonClick;

private:
    void OnCreated() override;
};

}  // namespace soulstride
