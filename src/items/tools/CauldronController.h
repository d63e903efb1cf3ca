#pragma once

#include "items/tools/ToolController.h"

namespace soulstride {

struct InventoryArgs;

/// The cauldron learns from everything gained that isn't metal. Its level makes enemies drop items more often.
class CauldronController final : public ToolController, public Single<CauldronController> {
public:
    CauldronController() : ToolController(100, 1.1f) {}

    /// Does nothing until the hero holds the cauldron.
    void IncXP(double amount);
    /// 1 until the hero holds the cauldron.
    float ItemDropChanceFactor() const;

private:
    void OnCreated() override;
    void OnLevelUp() override;
    void OnItemAdded(const InventoryArgs& gain);
};

}  // namespace soulstride
