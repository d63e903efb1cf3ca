/*
 * Destroys an object's children from last to first, on a copy of the list, sparing the first child
 * and the templates.
 */
#include "core/helpers/ChildRemover.h"

#include <algorithm>

namespace soulstride {

void ChildRemover::DeleteChildren() {
    const std::vector<Object*> children = GetObject().Children();
    for (std::size_t i = children.size(); i-- > 1;) {
        if (std::ranges::find(templates, children[i], &Handle<Object>::Get) == templates.end()) {
            children[i]->Destroy();
        }
    }
}

}  // namespace soulstride
