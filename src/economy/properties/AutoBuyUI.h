#pragma once

#include <map>

#include "economy/properties/BulkPropertyType.h"
#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"

namespace soulstride {

/// Flashes up the icons of the properties that were just bought automatically, in the row on its object.
class AutoBuyUI final : public Component, public Single<AutoBuyUI> {
public:
    void ShowIcon(BulkPropertyType property);

private:
    struct Badge {
        Object* object = nullptr;
        Effect flash{"economy/auto_buy"};
    };

    void OnCreated() override;

    std::map<BulkPropertyType, Badge> _badges;
};

}  // namespace soulstride
