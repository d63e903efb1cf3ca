#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace soulstride {

class Button;
class Text;
class Widget;

/// The start of the row above the menu's page: the way back from a sub-menu, and the title.
class TopBarHeader final : public Component {
public:
    /// Builds its widgets into `row`.
    explicit TopBarHeader(Widget& row);

    Button& BackButton() const { return _backButton; }
    void Show(std::string titleKey, bool leadsBack);

private:
    Button& _backButton;
    Text& _titleUI;
};

}  // namespace soulstride
