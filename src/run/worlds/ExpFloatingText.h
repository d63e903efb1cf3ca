#pragma once

#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"

namespace soulstride {

class Text;
struct LevelProgressArgs;

/// Shows the experience just gained, under the top bar's level progress.
class ExpFloatingText final : public Component {
private:
    void OnCreated() override;
    void OnLevelProgress(const LevelProgressArgs& args);

    Text* _expUI = nullptr;
    Effect _onEnableFeedback{"run/exp_text"};
};

}  // namespace soulstride
