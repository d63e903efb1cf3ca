/*
 * Searches the active objects depth first, using up one name of the path at each match.
 */
#include "support/WidgetPath.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Widget.h"

namespace soulstride {

Widget* FindWidgetOnPath(const Object& object, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const Object* child : object.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        Widget* found = nullptr;
        if (child->Name() == path.substr(0, slash)) {
            found = slash == std::string_view::npos ? child->Get<Widget>()
                                                    : FindWidgetOnPath(*child, path.substr(slash + 1));
        }
        // Failing that, the whole path is tried further down, so names may skip levels: "Menu/Buy"
        // finds Menu/Page/Buy.
        if (found || (found = FindWidgetOnPath(*child, path))) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace soulstride
