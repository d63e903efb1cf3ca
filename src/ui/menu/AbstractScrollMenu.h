#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

class Widget;

/// Base of the list screens, which rebuild their rows whenever they are enabled.
class AbstractScrollMenu : public Component {
public:
    virtual void UpdateUI() = 0;
    /// Deactivates the child named "Container".
    virtual void Hide();

protected:
    /// A subclass that overrides this calls it.
    void OnEnabled() override;

    /// The parent of the rows, for the subclass to set.
    Widget* _slotContainer = nullptr;
    bool _autoShowOnEnable = true;
};

}  // namespace soulstride
