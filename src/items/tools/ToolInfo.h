#pragma once

#include <string>
#include <vector>

#include "items/inventory/ItemName.h"
#include "ui/kit/Kit.h"

namespace soulstride {

class ToolController;

/// Fills the column on its object with a tool's level, its experience and a line for each thing that the level does.
class ToolInfo : public Component {
protected:
    struct Fact {
        Sprite icon;
        std::string text;
    };

    virtual const ToolController& Tool() const = 0;
    virtual std::vector<Fact> Facts() const = 0;

private:
    void OnEnabled() override;
};

class PickaxeInfo final : public ToolInfo {
    const ToolController& Tool() const override;
    std::vector<Fact> Facts() const override;
};

class HammerInfo final : public ToolInfo {
    const ToolController& Tool() const override;
    std::vector<Fact> Facts() const override;
};

class CauldronInfo final : public ToolInfo {
    const ToolController& Tool() const override;
    std::vector<Fact> Facts() const override;
};

/// The bar at the tool's experience, with "{0}/{1}" on it.
void ShowExperience(const Kit::LabeledBar& bar, const ToolController& tool);

}  // namespace soulstride
