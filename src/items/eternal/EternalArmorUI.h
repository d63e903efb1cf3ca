#pragma once

#include "engine/widgets/Image.h"

namespace soulstride {

/// The eternal armor's panel beside the equipment cards. It is filled whenever it comes into view.
class EternalArmorUI final : public Image {
public:
    EternalArmorUI() : Image("ui/kit/row_highlight") {}

private:
    void OnEnabled() override;
    void AddHeading(float potential);
    void AddLine(std::string name, Sprite icon, std::string text);
};

}  // namespace soulstride
