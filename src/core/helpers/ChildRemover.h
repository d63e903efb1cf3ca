#pragma once

#include "engine/scene/Object.h"

namespace soulstride {

/// Empties a list that has fixed children, such as a heading. A list without any just calls `Widget::Clear`.
class ChildRemover final : public Component {
public:
    /// Children that stay, besides the first.
    std::vector<Handle<Object>> templates;

    void DeleteChildren();
};

}  // namespace soulstride
