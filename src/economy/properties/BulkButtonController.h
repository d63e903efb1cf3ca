#pragma once

#include "economy/properties/BulkSize.h"
#include "engine/scene/Component.h"

namespace soulstride {

/// Sits on the button that cycles the bulk size, which all properties share. Every start of the game begins with `ONE`.
class BulkButtonController final : public Component, public Single<BulkButtonController> {
public:
    Event<BulkSize> onBulkSizeChanged;

    void ToggleBulkSize();

private:
    void OnCreated() override;
    void UpdateLabel();

    BulkSize _bulkSize = BulkSize::ONE;
};

}  // namespace soulstride
